/*
 * Opens the window, starts the engine and runs frames until the game, the window or a signal ends
 * them. Each frame waits until it is due, takes in events, runs and draws the game and presents
 * the picture, so input that came during the wait still counts in that frame.
 */
#include "engine/platform/application.h"

#include "engine/log.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/system.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/storage/asset_files.h"

namespace engine {
namespace {

constexpr int iconPixels = 128;

EngineOptions optionsFor(DeviceDefinition device) {
    // Without touch the definition's own value stands, and if there is none Device::dotsPerInch
    // works one out.
    if (device.touch) device.dotsPerInch = displayDotsPerInch();
    device.linkOpener = openWithSystem;
    return {.device = std::move(device), .sound = SoundOutput::soundCard};
}

}  // namespace

Application::Application(const ApplicationDefinition& definition)
    : window_({.title = definition.title,
               .screenWidth = definition.device.screenWidth,
               .screenHeight = definition.device.screenHeight,
               .fullscreen = definition.fullscreen}),
      engine_(optionsFor(definition.device)),
      events_(window_, /*readTilt=*/definition.device.touch) {
    graphics().showOn(&window_);
    const std::optional<std::string> icon = findAsset(definition.icon);
    if (const std::optional<Image> picture = Image::fromSvg(icon.value_or(""), iconPixels))
        window_.setIcon(*picture);
    else
        logWarning("The window's icon {} cannot be drawn", definition.icon);
}

void Application::run() {
    FramePacer pacer;
    while (!device().quitRequested() && !wasAskedToStop()) {
        const float seconds = pacer.awaitFrame(device().targetFrameRate);
        takeEvents();
        engine_.runFrame(seconds);
        engine_.draw();
        graphics().present();
        setScreenKeptAwake(device().keepScreenAwake);
    }
    engine_.quit();
}

void Application::takeEvents() {
    for (const ApplicationEvent event : events_.pump()) {
        if (event == ApplicationEvent::closed) device().requestQuit();
        // Closing pauses as well. Of several events in one frame the last decides: paused and then
        // resumed leaves the engine running.
        engine_.setPaused(event != ApplicationEvent::resumed);
    }
}

}  // namespace engine
