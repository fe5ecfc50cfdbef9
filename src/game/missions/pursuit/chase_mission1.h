// The night search: fly to the search place, which reveals the target, and find that with the
// spotlight. From the first touch of the beam the gauge fills, wherever the light goes next.
#pragma once

#include "engine/math/color.h"
#include "engine/process_wide.h"
#include "game/missions/pursuit/capture_mission.h"

namespace game {

class ChaseMission1 : public CaptureMission {
public:
    // Shown by the score panel.
    static inline float& chasingProgress = processWide(0.0f);  // percent
    static inline bool& isCHASING = processWide(false);

    ChaseMission1() : CaptureMission(chasingProgress, isCHASING) {}

    Ref<Object> spotlight;  // handed to the helicopter; the fair weather's return removes it
    Ref<Object> placeFind;
    Ref<Object> targetobj;
    Ref<Object> goalCapture;  // what the light must touch
    Ref<MeshView> fix2;       // the target's looks

    // The night, which night vision does without.
    Color fogColor;
    float fogDensity = 0;
    Color ambientColor;

    bool isNightVision = false;
    bool isCowFind = false;
    bool waypointPathed = false;  // the target is revealed

    void nextFind();

    void onCreate() override;
    void beforeFirstFrame() override;

private:
    void mountSpotlight() const;
    void bringNight() const;
    std::string_view topic() const { return isCowFind ? "find_cow" : "find_car"; }

    void showDisplays() override { showMarker(!waypointPathed || isCHASING); }
    void pursue() override;
};

// The trigger round the search place.
class DockerBslow2 : public Component {
public:
    Ref<ChaseMission1> myMission;

    void onTriggerBegin(Collider& other) override;
};

}  // namespace game
