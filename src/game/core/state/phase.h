// The questions about the phase that many components ask, and the words for Config's plain numbers.
#pragma once

#include "game/core/state/config.h"

namespace game {

inline constexpr int padModeSticks = 0;
inline constexpr int padModeSwapped = 1;
inline constexpr int padModeTilt = 2;

inline constexpr int qualityLow = -1;
inline constexpr int qualityNormal = 0;
inline constexpr int qualityHigh = 1;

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

// Brings the refresh pulse forward to the next frame, after a jump across the map.
inline void requestRefreshPulse() {
    Config::refreshObjectQualityTime = 999;
}

}  // namespace game
