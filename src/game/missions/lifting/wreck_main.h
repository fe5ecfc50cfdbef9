// Magnet transport: fetch an old car, or a broken tank, and carry it to the delivery zone.
#pragma once

#include "game/missions/framework/slow_flight.h"
#include "game/missions/lifting/lifting_mission.h"

namespace game {

class WreckMain : public LiftingMission {
public:
    Ref<Object> myBeacon, beaconPos2;
    Ref<Object> SlowModeGrab;  // the slow zone round the load
    Ref<Object> ForcePosHeli;
    bool tankDeliver = false;

    bool onceGrab = true;  // nothing has been picked up yet

    void onCreate() override;
    void beforeFirstFrame() override;

    void AttachCar();
    void EnterSlowMode(int id);
    void ExitSlowMode();
    void missionPREOK() override;
    void MissionOK() override;

private:
    const char* helpTopic() const { return tankDeliver ? "magnet_tank" : "magnet_wreck"; }

    SlowFlight slowFlight_;
};

class WreckEnd : public DeliveryZone<WreckMain> {};
class WreckSlowmode : public NumberedZone<WreckMain> {};
class WreckStar : public MissionStar<WreckMain> {};

}  // namespace game
