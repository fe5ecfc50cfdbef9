/*
 * Keeps the interface's list of roots in step with the root widgets' enabling.
 */
#include "engine/ui/widgets/widget.h"

#include "engine/ui/interface.h"

namespace engine {

void RootWidget::onEnable() {
    userInterface().roots_.push_back(this);
}

void RootWidget::onDisable() {
    std::erase(userInterface().roots_, this);
}

}  // namespace engine
