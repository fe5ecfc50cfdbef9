// Every sound of the game: `sounds::rotor()` gives the clip. They are synthesised while the game is
// built (see synthesis/) and read on first use. Each is about as loud as it should be at volume 1.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace content::sounds {

struct Sound {
    std::string_view name;
    bool loops = false;  // its end runs into its beginning without a seam

    engine::SoundClip operator()() const;
};

// Helicopters.
inline constexpr Sound rotor{"rotor", true};
inline constexpr Sound heavyRotor{"heavy_rotor", true};  // of the tandems and the crane
inline constexpr Sound engineStart{"engine_start"};
inline constexpr Sound engineStop{"engine_stop"};
inline constexpr Sound thud{"thud"};
inline constexpr Sound scrape{"scrape"};
inline constexpr Sound sparks{"sparks", true};
inline constexpr Sound crash{"crash"};
inline constexpr Sound splash{"splash"};

// What they carry.
inline constexpr Sound winch{"winch", true};
inline constexpr Sound winchStop{"winch_stop"};
inline constexpr Sound magnet{"magnet"};
inline constexpr Sound loadImpact{"load_impact"};
inline constexpr Sound rocket{"rocket"};
inline constexpr Sound explosion{"explosion"};
inline constexpr Sound pouring{"pouring", true};
inline constexpr Sound radarBeep{"radar_beep"};

// Vehicles.
inline constexpr Sound wailingSiren{"wailing_siren", true};
inline constexpr Sound yelpingSiren{"yelping_siren", true};
inline constexpr Sound twoToneSiren{"two_tone_siren", true};
inline constexpr Sound carHorn{"car_horn"};
inline constexpr Sound doubleHorn{"double_horn"};
inline constexpr Sound truckHorn{"truck_horn"};
inline constexpr Sound carEngine{"car_engine", true};
inline constexpr Sound tankEngine{"tank_engine", true};
inline constexpr Sound boatEngine{"boat_engine", true};
inline constexpr Sound carBump{"car_bump"};
inline constexpr Sound carSmash{"car_smash"};

// Weather and the countryside.
inline constexpr Sound thunderCrack{"thunder_crack"};
inline constexpr Sound thunderClap{"thunder_clap"};
inline constexpr Sound thunderRoll{"thunder_roll"};
inline constexpr Sound farThunder{"far_thunder"};
inline constexpr Sound rain{"rain", true};
inline constexpr Sound fire{"fire", true};
inline constexpr Sound birds{"birds", true};
inline constexpr Sound wings{"wings"};

// People and animals.
inline constexpr Sound manCalling{"man_calling"};
inline constexpr Sound womanCalling{"woman_calling"};
inline constexpr Sound cry{"cry"};
inline constexpr Sound cow{"cow"};
inline constexpr Sound sheep{"sheep"};
inline constexpr Sound wolf{"wolf"};

// Screens and missions.
inline constexpr Sound click{"click"};
inline constexpr Sound typing{"typing", true};
inline constexpr Sound whoosh{"whoosh"};  // the map opens or closes, the camera zooms
inline constexpr Sound shutter{"shutter"};
inline constexpr Sound padChime{"pad_chime"};  // landed on a start pad or in the hangar
inline constexpr Sound ring{"ring"};           // flew through a ring, finished a lesson
inline constexpr Sound success{"success"};     // reached one of a mission's goals
inline constexpr Sound star{"star"};
inline constexpr Sound ratingStar{"rating_star"};  // one star lands on the win screen
inline constexpr Sound win{"win"};
inline constexpr Sound loss{"loss"};
inline constexpr Sound menuTune{"menu_tune", true};

// For the components that draw one clip of several.
std::vector<engine::SoundClip> sirens();
std::vector<engine::SoundClip> carCrashes();

}  // namespace content::sounds
