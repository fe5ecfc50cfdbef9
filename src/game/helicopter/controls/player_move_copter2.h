// The one way from the player's hands to the game. It shapes stick values by the response curves,
// lets them through only in game, and starts the game on the first of them. It also passes on
// looking around, the map and the second action button. On "Player".
#pragma once

#include "game/helicopter/controls/control_settings.h"
#include "game/helicopter/controls/second_button.h"

namespace game {

class CameraMove;
class HelicopterController;
class MapGui;

class PlayerMoveCopter2 : public Component, private ResponseCurves {
public:
    SecondButtonSlot myRescueHeli;
    SecondButtonSlot myCanadairMain;
    SecondButtonSlot myWreckMain;
    SecondButtonSlot myDockerBoat;
    SecondButtonSlot myDemolitionMain;
    SecondButtonSlot myEscapeRocket;
    SecondButtonSlot myEscapeMagnet;

    Ref<HelicopterController> copterPhysique;
    Ref<CameraMove> myCameraMove;
    Ref<MapGui> myMap;

    float forceAltitude = 0;  // the last altitude input, unshaped
    float tmpForce = 0;       // the last shaped force of any axis

    // Each takes a value in [-1, 1].
    void Altitude(float force);
    void Strafe(float force);
    void Forward(float force);
    void Turn(float force);

    // Degrees of pitch and of heading.
    void RotateView(float x, float y);
    // True lets the view spring back, false holds it.
    void ResetView(bool reset);
    void ShowMap(bool show);
    void SecondBT();

    void Reset();
    void Repair();

    void onCreate() override;

private:
    float shape(const Curve& curve, float force);
    const Curve& unlessTilting(const Curve& curve) const;
};

}  // namespace game
