/*
 * Newcomers wait in a list of their own until tidy sorts and merges them into the main one, so a
 * component added during a visit cannot upset the loop over entries_.
 */
#include "engine/scene/call_list.h"

#include <algorithm>

namespace engine {

void CallList::add(Component& component) {
    if (!component.has(callback_)) return;
    untidy_ = true;
    if (component.listedFor_.has(callback_)) return;
    component.listedFor_.set(callback_, true);
    newcomers_.push_back(component);
}

void CallList::tidy() {
    if (!untidy_) return;
    untidy_ = false;
    const auto leaves = [this](const Ref<Component>& entry) {
        // Clearing the mark lets a component that starts again later be listed anew; otherwise add
        // would turn it away.
        if (entry && !isDue(*entry)) entry->listedFor_.set(callback_, false);
        return !entry || !isDue(*entry);
    };
    std::erase_if(entries_, leaves);
    std::erase_if(newcomers_, leaves);

    const auto inOrder = [](const auto& a, const auto& b) {
        return Component::inOrder(a.get(), b.get());
    };
    std::ranges::sort(newcomers_, inOrder);
    const auto firstNew = entries_.insert(entries_.end(), newcomers_.begin(), newcomers_.end());
    std::inplace_merge(entries_.begin(), firstNew, entries_.end(), inOrder);
    newcomers_.clear();
}

}  // namespace engine
