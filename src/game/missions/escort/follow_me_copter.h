// The helicopter chase: stay near the AI helicopter, on whose object this sits, as it flies from
// node to node. Past the last scoring node both land, the player on the end pad.
#pragma once

#include "engine/audio/sound_source.h"
#include "game/missions/escort/keep_up_mission.h"

namespace game {

class AiMove;
class AiPointToPointMove;
class ParcoursInit;

class FollowMeCopter : public KeepUpMission {
public:
    SoundClip heliStop;

    Ref<ParcoursInit> currentPos;  // the node that it is flying to
    bool StopScoring = false;
    bool isFinnished = false;  // it is at the end of its course

    void beforeFirstFrame() override;
    void onFrame() override;

private:
    void watchPlayer();
    void passNode();
    void endScoring();
    void shutDown();
    void slowRotors();

    Ref<AiPointToPointMove> myPointToPointMove;
    Ref<AiMove> aiMove;
    Ref<SoundSource> engine_;
    bool once = false;      // the engine has been started
    float wait1sec = 0;     // of the grace before the scoring
    Vec3 rotorSlowing_{0};  // the spring's state: main rotor, tail rotor
};

}  // namespace game
