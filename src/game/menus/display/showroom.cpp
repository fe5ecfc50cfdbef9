/*
 * Loads the scenes that the showroom buttons lead to, and puts the chosen textures on the car and
 * its tyres.
 */
#include "game/menus/display/showroom.h"

#include "engine/scene/scenes.h"

namespace game {

void BackToMenu::Back() {
    scenes().load("Menu");
}
void BackToMenu::ToStandard() {
    scenes().load(standardScene);
}
void BackToMenu::ToRacer() {
    scenes().load(racerScene);
}

void CarColorChange::paint(const SharedTexture& texture) {
    Car->ownMaterial().texture = texture;
}

// All four tyres must be set, as each is used without a check.
void CarColorChange::fitTyres(const SharedTexture& texture) {
    for (const Ref<MeshView>& tyre : {TireFL, TireFR, TireRL, TireRR})
        tyre->ownMaterial().texture = texture;
}

}  // namespace game
