/*
 * Sizes the touch controls in proportion to the screen, then caps them on tablets or replaces some
 * of them on small phones.
 */
#include "game/interface/control_sizes.h"

#include "game/interface/interface_scale.h"

namespace game {
namespace {

// The largest sizes that a class of screen allows, at the density they were chosen for.
struct Limits {
    float dotsPerInch;
    ControlSizes sizes;
};

constexpr float unlimited = INFINITY;
constexpr float limitMagnification = 1.6f;

constexpr Limits tablet{164,
                        {.size_Pad = 140,
                         .size_OneBTX = 71,
                         .size_CameraX = 50,
                         .size_FireX = 130,
                         .size_FireY = 61,
                         .padY_8 = unlimited}};
constexpr Limits smallTablet{306, {.size_Pad = 190, .size_CameraX = 60}};

// limit() reaches only the sizes listed here, so a new one must be added to be capped.
constexpr float ControlSizes::*everySize[] = {
    &ControlSizes::size_Pad,   &ControlSizes::size_OneBTX, &ControlSizes::size_CameraX,
    &ControlSizes::size_FireX, &ControlSizes::size_FireY,  &ControlSizes::pad_8,
    &ControlSizes::padY_8,     &ControlSizes::pad_16,      &ControlSizes::pad_20,
    &ControlSizes::pad_32,     &ControlSizes::pad_40};

ControlSizes scaledWithScreen() {
    return {.size_Pad = across(203),
            .size_OneBTX = across(80),
            .size_CameraX = across(60),
            .size_FireX = across(150),
            .size_FireY = down(70),
            .pad_8 = across(8),
            .padY_8 = down(8),
            .pad_16 = down(16),
            .pad_20 = down(20),
            .pad_32 = across(32),
            .pad_40 = across(40)};
}

// Scaling by density keeps the cap at about the same physical size. On a tablet of 164 dots per
// inch the pad's cap is 140 * 1.6 = 224, and at 328 it is 448.
void limit(ControlSizes& sizes, const Limits& limits) {
    const float scale = Config::screenDPI * limitMagnification / limits.dotsPerInch;
    for (const auto size : everySize)
        sizes.*size = std::min(sizes.*size, scale * limits.sizes.*size);
}

// Sizes not set here keep their value from the earlier steps.
void fitSmallPhone(ControlSizes& sizes) {
    sizes.size_Pad = across(210);
    sizes.size_FireX = across(165);
    sizes.size_FireY = down(77);
    sizes.pad_16 = down(15);
    sizes.pad_20 = down(18);
    sizes.pad_32 = across(20);
    sizes.pad_40 = across(38);
}

}  // namespace

// Caps only ever lower a size, so if both apply the smaller wins. The small phone's values come
// last because they overwrite, and a cap after them could change them.
ControlSizes controlSizesForScreen() {
    ControlSizes sizes = scaledWithScreen();
    if (Config::Tablette) limit(sizes, tablet);
    if (Config::MiniTablette) limit(sizes, smallTablet);
    if (Config::Mini) fitSmallPhone(sizes);
    return sizes;
}

}  // namespace game
