/*
 * The four stick calls share one path: admit decides whether a value may act, shape bends it by a
 * curve, and the flight controller is handed the result. Strafe also reads the altitude input that
 * Altitude left behind, so Altitude has to come first for Strafe to see the same frame's value.
 * The view, map and second button check the phase for themselves, while Reset and Repair go
 * straight through.
 */
#include "game/helicopter/controls/player_move_copter2.h"

#include "game/core/state/phase.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/map/map_gui.h"

namespace game {
namespace {

// A thumb that pushes the left stick up or down never does so quite straight.
constexpr float strafeSuppressedAbove = 0.5f;

// The input that ends the wait for one is not itself acted on.
bool admit(float force) {
    if (isInGame()) return true;
    // A force of 0 leaves the wait as it is, so a stick that reports rest every frame does not
    // start the game.
    if (isPlaying() && force != 0) Config::Step = Config::stepInGame;
    return false;
}

}  // namespace

void PlayerMoveCopter2::onCreate() {
    copterPhysique = object().get<HelicopterController>();
    myCameraMove = findOn<CameraMove>("Main Camera");
    myMap = findOn<MapGui>("MapButton");
    ResponseCurves::operator=(*findOn<ControlSettings>("Main Camera"));
}

void PlayerMoveCopter2::Altitude(float force) {
    if (!admit(force)) return;
    // Stored unshaped, because Strafe compares it with a share of the stick's travel and not with
    // a thrust.
    forceAltitude = force;
    copterPhysique->SetForceAltitude(shape(THRUST_CURVE, force));
}

void PlayerMoveCopter2::Strafe(float force) {
    if (!admit(force)) return;
    // With altitude at -0.6 a strafe of 0.3 goes out as 0; at exactly 0.5 it still passes. The 0
    // is sent on, and the call is not skipped.
    const bool suppressed = std::abs(forceAltitude) > strafeSuppressedAbove;
    copterPhysique->SetForceStrafe(shape(STRAFE_CURVE, suppressed ? 0 : force));
}

void PlayerMoveCopter2::Forward(float force) {
    if (admit(force)) copterPhysique->SetForceForward(shape(unlessTilting(FORWARD_CURVE), force));
}

void PlayerMoveCopter2::Turn(float force) {
    if (admit(force)) copterPhysique->SetForceRight(shape(unlessTilting(TURN_CURVE), force));
}

float PlayerMoveCopter2::shape(const Curve& curve, float force) {
    // The curve sees only the size and the sign is put back after it, so both directions respond
    // alike: if 0.5 gives 0.25, -0.5 gives -0.25.
    tmpForce = curve(std::abs(force)) * sign(force);
    return tmpForce;
}

const Curve& PlayerMoveCopter2::unlessTilting(const Curve& curve) const {
    return Config::PadMode == padModeTilt ? GYRO_CURVE : curve;
}

void PlayerMoveCopter2::RotateView(float x, float y) {
    if (isPlaying()) myCameraMove->setRotate({x, y, 0});
}

void PlayerMoveCopter2::ResetView(bool reset) {
    if (isPlaying()) myCameraMove->setResetView(reset);
}

void PlayerMoveCopter2::ShowMap(bool show) {
    // Only showing depends on the phase. A request to show outside play hides the map instead.
    show&& isPlaying() ? myMap->wholemapShow() : myMap->wholemapHide();
}

void PlayerMoveCopter2::SecondBT() {
    const bool buttonIsShown = bool(findObject("SecondButton"));
    if (!isMissionUnderWay() || !buttonIsShown) return;
    // A mission type without a case here does nothing, and neither does a slot whose script is
    // gone.
    switch (currentMissionType()) {
        case Config::typeRescueHeli:
            return myRescueHeli.press();
        case Config::typeCanadair:
            return myCanadairMain.press();
        case Config::typeWreck:
            return myWreckMain.press();
        case Config::typeDockerBoat:
            return myDockerBoat.press();
        case Config::typeDemolitionCount:
            return myDemolitionMain.press();
        case Config::typeNoEscapeRocket:
            return myEscapeRocket.press();
        case Config::typeNoEscapeMagnet:
            return myEscapeMagnet.press();
    }
}

void PlayerMoveCopter2::Reset() {
    copterPhysique->SetForceReset();
}

void PlayerMoveCopter2::Repair() {
    copterPhysique->RepairRespawnHeli();
}

}  // namespace game
