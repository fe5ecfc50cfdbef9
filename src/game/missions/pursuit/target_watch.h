// What the capture missions and the tank mission share: a running time, and a target that is
// measured from the camera and wears a marker on the screen.
#pragma once

#include "game/missions/framework/mission_partners.h"

namespace engine {
class MeshView;
class TextWidget;
}  // namespace engine

namespace game {

class captureTargeto;

struct TargetWatch {
    // ---- Set by the template

    Ref<captureTargeto> capture;
    Ref<Object> targetUI;
    Ref<TextWidget> distanceText;
    Ref<MeshView> bodyFix;  // the marker shows only while this is in view

    // ---- Kept by the script

    Ref<Object> beacon;
    float distance = 0;  // metres from the camera to the beacon
    float mytime = 0;

protected:
    // Clears the score, and puts the marker on "Beacon".
    void watchBeacon(const MissionPartners& partners);

    void measureDistance();
    std::string distanceInMetres() const;

    // Even if it is wanted, it is not shown in a pause or for a target that is out of view.
    void showMarker(bool wanted = true) const;
    void removeMarker() const;

    void countTime();

    // Wins by the seconds in Config::currentScore; with none, loses for that reason.
    static void endByTime(const MissionPartners& partners, std::string reasonOfLoss);
};

}  // namespace game
