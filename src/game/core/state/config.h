// What the whole game knows and what outlives scenes: the stored settings, the phase, the mission
// in hand and its score. It is plain data; the comments name who writes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/process_wide.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/one_mission.h"

namespace engine {
struct Skin;
}

namespace game {

class Toast;

// The values of Config::PadMode.
inline constexpr int padModeSticks = 0;
inline constexpr int padModeSwapped = 1;
inline constexpr int padModeTilt = 2;

// The values of Config::Quality.
inline constexpr int qualityLow = -1;
inline constexpr int qualityNormal = 0;
inline constexpr int qualityHigh = 1;

struct Config {
    Config() = delete;

    // ---- What a touch widget reports

    static constexpr int touchNone = 0;
    static constexpr int touchDown = 1;
    static constexpr int touchMove = 2;
    static constexpr int touchUpIn = 3;
    static constexpr int touchUpOut = 4;
    static constexpr int touchUp = 5;

    // ---- The phases of a flight scene, for Step. Nothing enters 2, 4 or 10.

    static constexpr int stepRotation = 0;  // the scene has just begun; no controls yet
    static constexpr int stepInGame = 1;
    static constexpr int stepFin = 2;
    static constexpr int stepPause = 3;
    static constexpr int stepSlowMotion = 4;
    static constexpr int stepInGameButNotReady = 5;  // waiting for the first control input
    static constexpr int stepFinFailed = 6;
    static constexpr int stepIntroCam = 7;
    static constexpr int stepLoadingMission = 8;
    static constexpr int stepWinMission = 9;
    static constexpr int stepRefuel = 10;

    // ---- The states of a mission, for MissionStep

    static constexpr int mstepNone = 0;
    static constexpr int mstepLoading = 1;
    static constexpr int mstepInGame = 2;  // also after a loss, until the retry or the abort
    static constexpr int mstepEnd = 3;

    // ---- Mission types

    static constexpr int typeFreeFlight = 0;
    static constexpr int typeParking = 2;
    static constexpr int typeCheckpoint = 5;
    static constexpr int typeFollowMe = 8;
    static constexpr int typeBirds = 19;
    static constexpr int typeParcours = 22;
    static constexpr int typeRace = 24;
    static constexpr int typeNoEscape = 25;
    static constexpr int typeDemolition = 26;
    static constexpr int typePedestrian = 27;
    static constexpr int typeSurvive = 28;
    static constexpr int typeDodge = 29;
    static constexpr int typeDemolitionCount = 30;
    static constexpr int typeRescue = 31;
    static constexpr int typeRadar = 32;
    static constexpr int typeTutorial = 33;
    static constexpr int typeRescueHeli = 34;
    static constexpr int typeCanadair = 35;
    static constexpr int typeTruck = 36;
    static constexpr int typeWreck = 37;
    static constexpr int typeTempest = 38;
    static constexpr int typeDockerBoat = 39;
    static constexpr int typeNoEscapeRocket = 40;
    static constexpr int typeNoEscapeMagnet = 41;
    static constexpr int typeSpotlightFind = 42;
    static constexpr int typeEscortShip = 43;
    static constexpr int typeDestroyTarget = 44;
    static constexpr int typeRadarFind = 45;

    static constexpr int typeSBNone = 0;
    static constexpr int typeSBCanadair = 1;

    // ---- The screen, measured once by start-up against a virtual one of 800 by 480

    static inline bool& isInitailzed = processWide(false);
    static inline bool& missionsInit = processWide(false);
    static inline float& screenDPI = processWide(1.0f);
    static inline bool& Tablette = processWide(false);
    static inline bool& MiniTablette = processWide(false);
    static inline bool& Mini = processWide(false);
    static inline float& FictifWidth = processWide(800.0f);
    static inline float& FictifHeight = processWide(480.0f);
    static inline float& WidthRatio = processWide(1.0f);  // pixels per virtual unit
    static inline float& HeightRatio = processWide(1.0f);
    static inline float& HeightRealRatio = processWide(480.0f);
    static inline std::shared_ptr<Skin>& guiskin = processWide<std::shared_ptr<Skin>>();

    static constexpr float TwoPi = 6.2831855f;
    static inline bool& DEBUG = processWide(false);
    static inline int& debugint = processWide(0);

    // ---- Stored settings, read by start-up and written back by whoever changes them

    static inline int& STARS = processWide(0);
    static inline int& CAR = processWide(0);  // the chosen helicopter, from 1
    static inline Color& COLORCAR = processWide(colors::clear);
    static inline float& MaxSpeed = processWide(0.0f);
    static inline float& DistanceKM = processWide(0.0f);
    static constexpr float SpeedAdjust = 4;  // from the flight model's speed to the km/h shown
    static inline bool& leftHand = processWide(false);
    static inline int& PadMode = processWide(0);  // 0 sticks, 1 swapped sticks, 2 tilt
    static inline int& Quality = processWide(0);  // -1 low, 0 normal, 1 high
    static inline bool& missionTutorial = processWide(true);
    static inline bool& muteAll = processWide(false);
    static inline bool& muteMusic = processWide(false);
    static inline int& PubProvider = processWide(0);
    static inline int& PubHz = processWide(1);

    // ---- Phase and mission

    static inline int& Step = processWide(stepRotation);
    static inline int& LastStep = processWide(stepRotation);  // the phase that a pause goes back to
    static inline int& MissionStep = processWide(mstepNone);
    static inline std::vector<OneMission>& AllMissions = processWide<std::vector<OneMission>>();

    // The entry of the pad last landed on; it stays after the mission.
    static inline const OneMission*& currentMISSION = processWide<const OneMission*>();
    static inline int& nbMission = processWide(0);

    // Where a won mission wants the helicopter when its screen is closed; zero and no rotation
    // leave it be.
    static inline Vec3& ForcePositionCopter = processWide(Vec3(0));
    static inline Quat& ForceRotationCopter = processWide(Quat(1, 0, 0, 0));

    static inline bool& showIntro = processWide(true);
    static inline bool& showGUI = processWide(false);
    static inline bool& toMenu = processWide(false);

    // ---- The result, kept by the mission's script, which also says what the three scores mean

    static inline int& winNbStar = processWide(0);
    static inline std::string& winScore = processWide<std::string>();
    static inline float& currentScore = processWide(0.0f);
    static inline float& currentScore2 = processWide(0.0f);
    static inline float& currentScore3 = processWide(0.0f);

    // ---- The refresh pulse: one frame a second, on which things are switched by their distance

    static inline bool& refreshObjectQuality = processWide(false);
    static inline float& refreshObjectQualityTime = processWide(0.0f);
    static inline float& ObjectDistance = processWide(0.0f);

    // ---- The frame-rate monitor

    static constexpr int constLowFps1 = 30;
    static constexpr int constLowFps2 = 20;
    static inline bool& LOW_FPS = processWide(false);
    static inline bool& VERY_LOW_FPS = processWide(false);
    static inline bool& forceLOWFPS = processWide(false);

    // ---- Menus

    static inline float& AudioTime = processWide(0.0f);  // where the music has got to, in seconds
    static inline bool& StatOnce = processWide(false);
    static inline int& menHangar = processWide(0);
    static inline bool& failedLevelInt = processWide(false);
    static inline int& nbMissionRefuel = processWide(0);
    static inline Ref<Toast>& myToast = processWide<Ref<Toast>>();
    static constexpr const char* BundleID = "com.tovelle.Verandel";
    static inline int& Pad = processWide(1);  // the control mode of the older flight model
};

}  // namespace game
