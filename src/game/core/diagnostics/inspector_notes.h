// Notes on a component's fields for a tool that edits them. The game itself reads none.
#pragma once

#include <algorithm>
#include <string>

namespace game {

struct SeparatorAttribute {
    std::string title;
};

// A lower bound.
struct MinAttribute {
    float min = 0;

    float GetValue(float v) const { return std::max(min, v); }
    int GetValue(int v) const { return static_cast<int>(GetValue(static_cast<float>(v))); }
};

struct MinAttributeDrawer {};

// A button that calls the named method.
struct InspectorButtonAttribute {
    static constexpr float kDefaultButtonWidth = 150;

    std::string MethodName;
    float ButtonWidth = kDefaultButtonWidth;
};

}  // namespace game
