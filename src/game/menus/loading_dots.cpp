/*
 * Steps the label through six texts, from no dots up to three and back.
 */
#include "game/menus/loading_dots.h"

#include "engine/scene/clock.h"
#include "engine/ui/widgets/displays.h"
#include "game/interface/localisation/zq_localization.h"

namespace game {

void animateLoadingDots(TextWidget& label, int& step, float& waited) {
    constexpr float stepSeconds = 0.2f;
    constexpr const char* dots[] = {"", ".", "..", "...", "..", "."};
    waited += frameTime();
    if (waited <= stepSeconds) return;
    // Time beyond the step is dropped, so a slow frame moves the dots on by one place at most.
    waited = 0;
    label.text = localised("loading") + dots[step];
    step = (step + 1) % static_cast<int>(std::size(dots));
}

}  // namespace game
