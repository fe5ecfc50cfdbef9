// Rows such as "picture, then text" are laid out for a language that reads from left to right.
#pragma once

#include "content/prelude.h"
#include "engine/scene/component.h"

namespace content {

// In a language that reads from right to left, the panels below its object change sides, and so do
// the texts within them. Pictures are moved, not turned over.
class FollowsReadingOrder : public Component {
public:
    void onCreate() override;
};

}  // namespace content
