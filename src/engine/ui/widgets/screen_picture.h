// A picture at a place on the screen given in pixels, from the bottom left as touches are. A tap on
// it reaches the onTap of its object's components.
#pragma once

#include "engine/ui/picture.h"
#include "engine/ui/widgets/widget.h"

namespace engine {

class ScreenPicture : public RootWidget {
public:
    // Tints count double, alpha too: this one shows the picture as it is.
    static constexpr Color plainTint{0.5f, 0.5f, 0.5f, 0.5f};

    struct Definition {
        Picture picture;
        Rect pixelRect;
        Color tint = plainTint;
        int depth = 10;  // behind the immediate-mode pass, in front of canvases
    };

    ScreenPicture() : ScreenPicture(Definition{}) {}
    explicit ScreenPicture(Definition definition);

    // The pixel rectangle, moved by the object's x and y as fractions of the screen.
    Rect screenRect() const;

    void paint(Painter& painter, const Rect& screen) override;
    void onClick() override;

    Picture picture;
    Rect pixelRect;
    Color tint;
    bool keepsShape = false;  // fitted into the rectangle rather than stretched over it
};

}  // namespace engine
