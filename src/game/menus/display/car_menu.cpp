/*
 * Creates the model for Config::CAR once, on creation, and poses it like the object that anchor()
 * picks. A later change of Config::CAR does not reach the model.
 */
#include "game/menus/display/car_menu.h"

#include "engine/scene/template.h"
#include "game/core/state/config.h"
#include "game/menus/display/screen_shape.h"

namespace game {
namespace {

constexpr int firstTandem = 5;
constexpr int secondTandem = 12;
constexpr int lastOfFirstGroup = 8;

}  // namespace

void CarMenu::onCreate() {
    const Object& place = anchor();
    const Ref<Object> model =
        instantiate("heliModel/Heli" + std::to_string(Config::CAR),
                    {.position = place.position(), .rotation = place.rotation(), .name = "Player"});
    if (model) model->setLocalScale(place.localScale());
}

const Object& CarMenu::anchor() const {
    if (defaultPosition) return Config::CAR == secondTandem ? *chinookPos : object();
    if (Config::CAR == firstTandem) return *chinookPos;
    // Number 8 gives index 0 and number 9 index 1. The tandem is dealt with before, as number 5
    // would otherwise fall into the first group.
    const int number = Config::CAR > lastOfFirstGroup ? 1 : 0;
    return *(isScreenSquarish() ? SquerePos : RectanglePos)[number];
}

}  // namespace game
