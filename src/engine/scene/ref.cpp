/*
 * Takes a slot from the free list, adding a fresh one when it is empty. Death raises the slot's
 * generation before the slot is offered again, so old handles stop matching.
 */
#include "engine/scene/ref.h"

namespace engine {

Referable::Referable() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(generations_.size()));
        generations_.push_back(0);
    }
    handle_ = {freeSlots_.back(), generations_[freeSlots_.back()]};
    freeSlots_.pop_back();
}

Referable::~Referable() {
    ++generations_[handle_.slot];
    freeSlots_.push_back(handle_.slot);
}

}  // namespace engine
