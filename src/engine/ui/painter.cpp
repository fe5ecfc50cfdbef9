/*
 * Notes marks and targets on a sheet, each with what it needs of the current brush, and draws
 * nothing itself. Tint, transform and clip build up in the brush, so a change affects only what is
 * noted after it. Buttons also ask the pointer tracker for their state, to choose their look and
 * to report a click.
 */
#include "engine/ui/painter.h"

#include "engine/ui/pointer_tracker.h"

namespace engine {
namespace {

constexpr float hoveredScale = 1.05f;
constexpr float pressedScale = 0.96f;
constexpr Color pressedTint = colors::white.shaded(0.8f);

}  // namespace

Painter::Scope Painter::tinted(Color tint) {
    Brush changed = brush_;
    changed.tint = brush_.tint * tint;
    return {brush_, changed};
}

Painter::Scope Painter::rotated(float degrees, Vec2 pivot) {
    Brush changed = brush_;
    changed.toScreen = brush_.toScreen * PlaneTransform::about(pivot, degrees);
    return {brush_, changed};
}

Painter::Scope Painter::clipped(const Rect& area) {
    Brush changed = brush_;
    // The clip is an upright rectangle in screen pixels, so a rotated area clips to its bounds.
    // With no clip yet, the area is limited by itself, which changes nothing.
    const Rect onScreen = brush_.toScreen.bounds(area);
    changed.clip = onScreen.within(brush_.clip.value_or(onScreen));
    // Moves the origin to the area's corner, so what is painted with this brush counts from there.
    changed.toScreen.origin = brush_.toScreen.point(area.origin());
    return {brush_, changed};
}

void Painter::picture(const Rect& area, const Picture& picture, const Rect& part) {
    if (!picture || area.empty()) return;
    sheet_.marks.push_back({brush_, area, PictureMark{picture, part}});
}

void Painter::fittedPicture(const Rect& area, const Picture& fitted) {
    if (!fitted) return;
    // The smaller factor keeps all of the picture inside: 100 by 50 fitted into 200 by 200 takes 2
    // rather than 4, and is shown as 200 by 100 in the middle.
    const Vec2 scale = area.size() / fitted.size();
    picture(Rect::around(area.centre(), fitted.size() * std::min(scale.x, scale.y)), fitted);
}

void Painter::text(const Rect& area, std::string_view text, const TextStyle& style,
                   std::optional<float> smallestSize) {
    if (text.empty()) return;
    sheet_.marks.push_back({brush_, area, TextMark{std::string(text), style, smallestSize}});
}

void Painter::label(const Rect& area, std::string_view content, const Style& style) {
    // The background is noted first, since marks of equal depth are shown in the order they were
    // noted.
    picture(area, style.background);
    text(style.padding.inside(area), content, style.text);
}

bool Painter::button(const Rect& area, std::string_view text, const Style& style,
                     std::string_view handler) {
    const Scope responding = scope();
    // The target is noted before respondTo scales the brush, so the area that answers the pointer
    // keeps its resting size. Otherwise a button 100 wide would shrink to 96 when pressed and
    // could slip from under a pointer at its edge.
    const Target& own = target(area, nullptr, handler);
    respondTo(own, area.centre());
    label(area, text, style);
    return pointer_.wasClicked(own);
}

void Painter::magnify(float scale) {
    transform({.xAxis = {scale, 0}, .yAxis = {0, scale}});
    // Raised along with the transform, so that drawings are rasterised for the size they are shown
    // at. Magnifying by 2 twice gives 4 times the pixels per unit.
    brush_.pixelsPerUnit *= scale;
}

// The reference leads into the sheet's own list, so use it before another target is added; button
// adds only marks while it holds one.
const Target& Painter::target(const Rect& area, Ref<Widget> widget, std::string_view handler) {
    // Only what the clip leaves of the area can be hit, so a control scrolled out of view does not
    // answer.
    const Rect onScreen = brush_.toScreen.bounds(area);
    sheet_.targets.push_back({widget, std::string(handler),
                              onScreen.within(brush_.clip.value_or(onScreen)), brush_.depth});
    return sheet_.targets.back();
}

void Painter::respondTo(const Target& target, Vec2 centre) {
    const TargetState state = pointer_.stateOf(target);
    if (state == TargetState::idle) return;
    const bool pressed = state == TargetState::pressed;
    // Scales about the centre, so the widget stays in place. Unlike magnify, this leaves
    // pixelsPerUnit alone, so hovering does not ask for drawings at another scale.
    transform(PlaneTransform::about(centre, 0, Vec2(pressed ? pressedScale : hoveredScale)));
    if (pressed) tint(pressedTint);
}

}  // namespace engine
