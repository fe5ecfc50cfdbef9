#include "content/catalogue.h"

#include "content/prelude.h"
#include "engine/scene/scenes.h"

namespace content {

void registerAll() {
    scenes().add({firstScene, [] {}});
    scenes().addAlias("menu", firstScene);
}

}  // namespace content
