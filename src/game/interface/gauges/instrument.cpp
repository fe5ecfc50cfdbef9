/*
 * Finds the helicopter and the layout before the first frame, and turns raw height and speed into
 * the figures shown.
 */
#include "game/interface/gauges/instrument.h"

#include "game/core/state/config.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/manage_gui.h"

namespace game {

void Instrument::beforeFirstFrame() {
    myAircraft = findOn<HelicopterController>("Player");
    layOut(*findOn<ManageGUI>("GuiControl"));
}

std::optional<float> Instrument::shownHeight() const {
    constexpr float readingAtRest = 1.9f;
    // A GroundDistance of 5 reads 3.1; above 0 but under 1.9 it reads 0.
    if (myAircraft->GroundDistance <= 0) return std::nullopt;
    return std::max(0.0f, myAircraft->GroundDistance - readingAtRest);
}

float Instrument::shownSpeed() const {
    return myAircraft->SpeedTotal * Config::SpeedAdjust;
}

}  // namespace game
