/*
 * Flags in Config that outlive the scene divide the work: the process and the mission catalogue
 * are set up once, while the services and, if wanted, the helicopter are seen to in each onCreate.
 * The settings must be read before the helicopter is made, since they choose its model. The
 * catalogue waits for beforeFirstFrame.
 */
#include "game/core/startup/start_up.h"

#include <utility>

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/scene/resources.h"
#include "engine/storage/preferences.h"
#include "engine/ui/skin.h"
#include "game/core/catalogue/init_missions.h"
#include "game/core/startup/first_launch.h"
#include "game/core/startup/screen_scale.h"
#include "game/core/startup/stored_settings.h"
#include "game/core/state/phase.h"
#include "game/core/state/progress.h"
#include "game/core/utilities/cos_sin_fast.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/world/quality/manage_quality.h"

namespace game {
namespace {

constexpr int framesPerSecond = 60;

void setUpProcess() {
    noteFirstLaunch();
    device().keepScreenAwake = true;
    device().targetFrameRate = framesPerSecond;
    measureScreen(device().screenSize(), device().dotsPerInch());
    readStoredSettings();
    // Has to follow readStoredSettings, which fills muteAll.
    audio().listenerPaused = Config::muteAll;
    StartUp::LoadPub();
    Config::guiskin = resources().find<Skin>("MainGui");
    CosSinFast::InitTab();
    Config::isInitailzed = true;
}

void createMissingServices() {
    for (const char* name : {"ClicButton", "XPZController", "Analytics", "Adverts"}) {
        // The new object gets the name that is searched for, so a later scene finds it if it still
        // lives and makes no second one.
        if (!findObject(name)) instantiate(name, {.name = name});
    }
}

}  // namespace

void StartUp::onCreate() {
    if (!Config::isInitailzed) setUpProcess();
    if (Config::DEBUG) OrrinUtils::Log(fmt::format("LOW FPS : {}", Config::LOW_FPS));
    createMissingServices();
    if (initCAR) spawnHelicopter();
}

void StartUp::beforeFirstFrame() {
    // exchange sets the flag and returns its old value, so only the first call fills the
    // catalogue.
    if (!std::exchange(Config::missionsInit, true)) InitMissions::setAllMissions();
}

void StartUp::LoadPub() {
    Config::PubProvider = preferences().integer("pubprovider");
}

void StartUp::spawnHelicopter() const {
    instantiate(
        "heli/Heli" + std::to_string(Config::CAR),
        {.position = storedPosition(MapN, defPos), .rotation = noRotation, .name = "Player"});
    requestRefreshPulse();
}

}  // namespace game
