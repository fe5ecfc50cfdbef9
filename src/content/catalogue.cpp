#include "content/catalogue.h"

#include "content/helicopters/fleet.h"
#include "content/prelude.h"
#include "content/screens/skin.h"
#include "engine/scene/scenes.h"

namespace content {

void registerAll() {
    registerSkin();
    registerHelicopters();
    scenes().add({firstScene, [] {}});
    scenes().addAlias("menu", firstScene);
}

}  // namespace content
