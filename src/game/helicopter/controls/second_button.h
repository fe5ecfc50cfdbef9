// How a mission script gets the second action button: it is a SecondButtonReceiver, and puts
// itself into its slot of the PlayerMoveCopter2, as in `playerMove->myRescueHeli = *this`.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class SecondButtonReceiver {
public:
    virtual void SecondBT() = 0;

protected:
    ~SecondButtonReceiver() = default;
};

// It is empty again once the script has been destroyed.
class SecondButtonSlot {
public:
    SecondButtonSlot() = default;

    template <std::derived_from<SecondButtonReceiver> Script>
    SecondButtonSlot(Script& script) : script_(script), receiver_(&script) {}

    void press() const {
        if (script_) receiver_->SecondBT();
    }

private:
    Ref<Component> script_;
    SecondButtonReceiver* receiver_ = nullptr;
};

}  // namespace game
