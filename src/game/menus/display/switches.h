// Small components that choose one of several things to show: by time, by a stored choice, or by
// the shape of the screen.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/widgets/displays.h"
#include "game/prelude.h"

namespace game {

// A slideshow that goes round and round.
class cnangeHelis : public Component {
public:
    Ref<PictureWidget> img;
    std::vector<Picture> sprites;
    float delay = 0;     // seconds until the next picture
    float maxDelay = 0;  // seconds for each
    std::size_t curN = 0;

    void onFrame() override;
};

// Switches on the variant that is stored for the equipped helicopter, or else the first.
class textureUse : public Component {
public:
    std::vector<Ref<Object>> texture;

    void onCreate() override;
};

// Switches on one of two windows or, with `positoChange`, moves its own object sideways. Both
// pairs are for a wide screen and for a squarish one.
class ScreenCheck : public Component {
public:
    std::array<Ref<Object>, 2> windowsLoading;
    bool positoChange = false;
    std::array<float, 2> posx{};
    bool square = false;

    void onCreate() override;
    void onEnable() override;
};

}  // namespace game
