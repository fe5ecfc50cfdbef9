// The data of a race mode, which has no rules yet.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace engine {
class SoundSource;
}

namespace game {

class AIMain;
class CheckWarn;
class ManageMission;
class Write;

struct RaceCheckpoint : Component {
    Ref<CheckWarn> firstCheck, currentCheck;
    Ref<Write> myWrite;
    std::vector<Ref<AIMain>> AIcars;
    Ref<Object> myPlayer;
    Ref<SoundSource> myAudioOk;
    Ref<ManageMission> manageMission;
};

struct RacePosition : Component {
    std::vector<Ref<AIMain>> listAiCar;
};

struct OneLabel {
    std::string Text;
    std::string Tag;
};

}  // namespace game
