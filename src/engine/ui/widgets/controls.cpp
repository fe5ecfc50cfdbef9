/*
 * Draws the controls and turns clicks and drags into calls of their handlers. prepare comes before
 * paint and either registers the area as a pointer target or dims the control. Toggle and Slider
 * change their own state before they fire, so a handler that reads isOn or value sees the new one.
 */
#include "engine/ui/widgets/controls.h"

#include <utility>

#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr Color dimmed = colors::white.withAlpha(0.4f);

// The stretch over which the middle of a slider's knob moves.
Rect travelOf(const Rect& slider) {
    // The knob is as wide as the slider is high, so its middle stays half that height away from
    // both ends: from 20 to 180 on a slider of 200 by 40.
    return Margins::sides(slider.height / 2, 0).inside(slider);
}

}  // namespace

void Control::prepare(Painter& painter, const Rect& area) {
    // Returns before a target is registered, so a control that is not clickable offers the pointer
    // nothing here.
    if (!clickable) return painter.tint(dimmed);
    const Target& target = painter.target(area, this, handler.name);
    if (swellsUnderPointer()) painter.respondTo(target, area.centre());
}

void Control::fire() const {
    if (handler.action) handler.action();
}

Toggle::Toggle(Definition definition)
    : Control(std::move(definition.handler)),
      whenOff_(std::move(definition.whenOff)),
      whenOn_(std::move(definition.whenOn)) {}

void Toggle::paint(Painter& painter, const Rect& area) {
    const Picture& shown = isOn ? whenOn_ : whenOff_;
    if (!shown) return;
    const Vec2 size = shown.size() * (area.height / shown.size().y);
    painter.picture(alignedIn(area, size, Align::left), shown);
}

void Toggle::onClick() {
    isOn = !isOn;
    fire();
}

void Slider::paint(Painter& painter, const Rect& area) {
    const Rect travel = travelOf(area);
    // Clamped because value is public and may have been set outside 0 to 1.
    const Vec2 knob(travel.x + travel.width * clamp01(value), area.centre().y);
    // The height is added to both directions, so the track reaches half its height past the travel
    // at each end.
    const Rect track = Rect::around(area.centre(), Vec2(travel.width, 0) + look_.trackHeight);
    painter.picture(track, look_.track);
    painter.picture({track.x, track.y, knob.x - track.x, track.height}, look_.fill);
    painter.fittedPicture(Rect::around(knob, Vec2(area.height)), look_.knob);
}

void Slider::onDrag(Vec2 point, const Rect& area) {
    const Rect travel = travelOf(area);
    const float dragged = fractionBetween(travel.x, travel.farCorner().x, point.x);
    // Stores the new value and compares the old one with it, so a drag that changes nothing does
    // not run the handler.
    if (std::exchange(value, dragged) != dragged) fire();
}

}  // namespace engine
