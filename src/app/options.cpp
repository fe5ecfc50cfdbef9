/*
 * Turns the player's options into the engine's device definition, asking for the system's language
 * if none was chosen; fullscreen is not part of it.
 */
#include "app/options.h"

#include "engine/platform/device.h"
#include "engine/platform/language.h"

namespace app {

engine::DeviceDefinition deviceFor(const Options& options) {
    return {.screenWidth = options.width,
            .screenHeight = options.height,
            .touch = options.touch,
            .language = options.language.empty() ? engine::systemLanguage() : options.language,
            .dataFolder = options.dataFolder};
}

}  // namespace app
