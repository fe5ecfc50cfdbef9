// Every colour of the world and its screens. Sharing one small set is what makes models, maps and
// pictures look as if they came out of the same toy box.
#pragma once

#include "content/prelude.h"
#include "engine/math/color.h"

namespace content::palette {

// Paint
inline constexpr Color white = Color::hex(0xf6f7f4);
// The digits are red, green and blue in pairs: f3, e6 and c8 give 243, 230 and 200.
inline constexpr Color cream = Color::hex(0xf3e6c8);
inline constexpr Color red = Color::hex(0xe0392f);
inline constexpr Color orange = Color::hex(0xf7872a);
// Also the castaway's top and, with some transparency, the line below a bonus star. It lies close
// to gold, so the two are hard to tell apart side by side.
inline constexpr Color yellow = Color::hex(0xffcb2e);
inline constexpr Color green = Color::hex(0x3db85a);
// Also the climber's rucksack.
inline constexpr Color teal = Color::hex(0x1fa6a0);
inline constexpr Color blue = Color::hex(0x2378d9);
inline constexpr Color navy = Color::hex(0x14294d);
inline constexpr Color purple = Color::hex(0x8250b8);
inline constexpr Color pink = Color::hex(0xf08fb0);
inline constexpr Color olive = Color::hex(0x66733f);
// Not quite black, with a touch of blue. The figures' eyes and the climber's hair are painted with
// it.
inline constexpr Color black = Color::hex(0x1c1f25);

// Materials
inline constexpr Color silver = Color::hex(0xc6ccd4);
inline constexpr Color steel = Color::hex(0x7f8995);
// The three metals darken in steps, their red parts being 198, 127 and 62, and in each of them
// blue is strongest.
inline constexpr Color gunmetal = Color::hex(0x3e4550);
inline constexpr Color rubber = Color::hex(0x25272b);
inline constexpr Color glass = Color::hex(0x24506f);
inline constexpr Color gold = Color::hex(0xffc21a);
inline constexpr Color rust = Color::hex(0x9a532e);
inline constexpr Color wood = Color::hex(0xa97a4b);
// The figures' shoes use this too, so a change meant for wood shows on their feet.
inline constexpr Color bark = Color::hex(0x6b4a30);
inline constexpr Color brick = Color::hex(0xb95c43);
inline constexpr Color roofTile = Color::hex(0xcb5a38);
inline constexpr Color slate = Color::hex(0x5a6676);
inline constexpr Color concrete = Color::hex(0xbcbab3);
inline constexpr Color asphalt = Color::hex(0x4d525b);

// Land
inline constexpr Color grass = Color::hex(0x74b648);
inline constexpr Color meadow = Color::hex(0x9cc857);
inline constexpr Color leaf = Color::hex(0x4a9a3c);
// The darkest of the four plant greens: their green parts fall from 200 in meadow through 182 in
// grass and 154 in leaf to 112 here.
inline constexpr Color pine = Color::hex(0x2c7045);
inline constexpr Color wheat = Color::hex(0xe6c65c);
inline constexpr Color soil = Color::hex(0x94704a);
inline constexpr Color sand = Color::hex(0xeedca6);
inline constexpr Color rock = Color::hex(0x8f8c89);
inline constexpr Color snow = Color::hex(0xf7fbff);
inline constexpr Color ochre = Color::hex(0xe0a55c);
inline constexpr Color redRock = Color::hex(0xbb5d38);
inline constexpr Color sage = Color::hex(0x9aa262);

// Water, air and fire
inline constexpr Color deepWater = Color::hex(0x1670b4);
// Also tints the light column and the rising motes of the start pads.
inline constexpr Color shallowWater = Color::hex(0x4fd0d6);
inline constexpr Color foam = Color::hex(0xf0fbff);
// Also the plain background to which the menu's camera clears.
inline constexpr Color zenith = Color::hex(0x2f7fe0);
inline constexpr Color horizon = Color::hex(0xc4e3f7);
inline constexpr Color sunlight = Color::hex(0xfff4dc);
inline constexpr Color flame = Color::hex(0xff8a1e);
inline constexpr Color smoke = Color::hex(0x3a3a3e);
inline constexpr Color dust = Color::hex(0xd9c9a6);

// Screens
inline constexpr Color dialMarks = Color::hex(0x9db8dc);  // the fine ticks and words on a dial

}  // namespace content::palette
