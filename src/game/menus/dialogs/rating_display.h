// What the briefing and the win screen have in common: three stars, and the current mission's goal
// for each rating.
#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/widgets/displays.h"
#include "game/prelude.h"

namespace game {

struct RatingDisplay {
    Ref<PictureWidget> Star1, Star2, Star3;
    Picture StarOn, StarOff;
    Ref<TextWidget> goalScore3, goalScore2, goalScore1;

    void showRating(int rating) const;
    void showGoals() const;
};

}  // namespace game
