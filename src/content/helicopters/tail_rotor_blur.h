// A tail rotor or pusher propeller turns with the main rotor, several times as fast, so it is shown
// as the main rotor is: as a blur while that is one, and as blades while the main rotor's blades
// are seen. Its blades alone, drawn sharp at a new angle in each frame, would flicker.
#pragma once

#include "content/helicopters/helicopter_model.h"
#include "content/prelude.h"

namespace content {

class TailRotorBlur : public Component {
public:
    TailRotorBlur(const RotorModel& main, const RotorModel& tail)
        : mainBlades_(main.blades), mainBlur_(main.blur), blades_(tail.blades), blur_(tail.blur) {}

    void onFrame() override {
        if (!mainBlades_ || !mainBlur_ || !blades_ || !blur_) return;
        blades_->setActive(mainBlades_->isActive());
        blur_->setActive(mainBlur_->isActive());
    }

private:
    Ref<Object> mainBlades_;
    Ref<Object> mainBlur_;
    Ref<Object> blades_;
    Ref<Object> blur_;
};

}  // namespace content
