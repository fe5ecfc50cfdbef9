// The widgets that only show something. Each has the fields of its definition, to be changed at
// any time. Sizes are in canvas units.
#pragma once

#include <optional>

#include "engine/ui/picture.h"
#include "engine/ui/text/text_style.h"
#include "engine/ui/widgets/widget.h"

namespace engine {

struct PictureDefinition {
    Picture picture;
    Color color;
    bool keepsShape = false;     // fitted into the panel rather than stretched over it
    bool blocksPointer = false;  // controls behind it cannot be reached
};

class PictureWidget : public Widget, public PictureDefinition {
public:
    using Definition = PictureDefinition;
    explicit PictureWidget(Definition definition) : Definition(std::move(definition)) {}

    void prepare(Painter& painter, const Rect& area) override;
    void paint(Painter& painter, const Rect& area) override;
};

struct TextDefinition {
    std::string text;
    TextStyle style;
    bool bestFit = false;  // shrinks from the style's size until it fits the panel
    float smallestSize = 8;
};

class TextWidget : public Widget, public TextDefinition {
public:
    using Definition = TextDefinition;
    explicit TextWidget(Definition definition) : Definition(std::move(definition)) {}

    void paint(Painter& painter, const Rect& area) override;
};

struct ProgressBarDefinition {
    Picture track;
    Picture fill;
    Color fillColor;
    Margins fillMargins;
    float fraction = 0;
};

class ProgressBar : public Widget, public ProgressBarDefinition {
public:
    using Definition = ProgressBarDefinition;
    explicit ProgressBar(Definition definition) : Definition(std::move(definition)) {}

    void paint(Painter& painter, const Rect& area) override;
};

}  // namespace engine
