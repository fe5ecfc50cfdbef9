// Lift the gangsters' cars off the road with the magnet, then land on "EndMissionCopter".
#pragma once

#include "game/helicopter/controls/second_button.h"
#include "game/missions/no_escape/no_escape_mission.h"

namespace game {

class Aimant;

class NoEscapeMagnet : public NoEscapeMission, public SecondButtonReceiver {
public:
    Ref<Aimant> myRockets;
    Ref<Object> myBeacon;  // over the pad; hidden until the cars are done

    void SecondBT() override;

    void onCreate() override;
    void beforeFirstFrame() override;

private:
    void end() override;
};

}  // namespace game
