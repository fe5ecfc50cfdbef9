// The questions about the phase and the mission in hand that many components ask.
#pragma once

#include "game/core/state/config.h"

namespace game {

inline bool isInGame() {
    return Config::Step == Config::stepInGame;
}

// In game, or only waiting for the first control input.
inline bool isPlaying() {
    return isInGame() || Config::Step == Config::stepInGameButNotReady;
}

inline bool hasFailed() {
    return Config::Step == Config::stepFin || Config::Step == Config::stepFinFailed;
}

inline bool isInFreeFlight() {
    return Config::MissionStep == Config::mstepNone;
}

// A mission has been launched, is not paused and has no result yet.
inline bool isMissionUnderWay() {
    return Config::MissionStep == Config::mstepInGame && isPlaying();
}

inline int currentMissionType() {
    return Config::currentMISSION ? Config::currentMISSION->Type : Config::typeFreeFlight;
}

}  // namespace game
