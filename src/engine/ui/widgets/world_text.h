// A text that stands in the world, in the plane of its object's x and y axes, to be read by someone
// who looks along its z axis. The style's size is in metres, and its alignment says which place of
// the text lies on the object's origin.
#pragma once

#include "engine/render/mesh_view.h"
#include "engine/ui/text/text_style.h"

namespace engine {

class WorldText : public MeshView {
public:
    struct Definition {
        std::string text;
        TextStyle style{.size = 1};
        float visibleDistance = INFINITY;
    };

    explicit WorldText(Definition definition);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    const TextStyle& style() const { return style_; }
    void setFont(Font font);

private:
    void rebuild();

    std::string text_;
    TextStyle style_;
};

}  // namespace engine
