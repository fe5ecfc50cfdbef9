// A row of buttons for developers, in no shipped scene: jump to any pad, or wipe the progress.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class HelicopterController;
class StartMission;

class DebugMission : public Component {
public:
    Ref<Object> myPlayer;
    Ref<HelicopterController> myHeli;
    std::vector<Ref<StartMission>> allLevelPositions;
    int nbmission = 1;  // counts the pads from 1

    void onCreate() override;
    void onDraw(Painter& painter) override;

private:
    void choose(int pad);
    void jumpToPad();
};

// Makes the first mission the current one, for trying a template without its pad.
class DebugCar : public Component {
public:
    void onCreate() override;
};

}  // namespace game
