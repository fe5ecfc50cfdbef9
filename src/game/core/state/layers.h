// What the layers mean in this game. Which of them meet is set with the content.
#pragma once

#include "engine/scene/layers.h"
#include "game/prelude.h"

namespace game::layers {

inline constexpr int plain = 0;  // seen only
inline constexpr int sky = 1;
inline constexpr int water = 4;
inline constexpr int player = 8;     // the helicopter and its rockets
inline constexpr int ground = 9;     // whatever can be landed on
inline constexpr int gear = 10;      // magnet, bucket and ladder
inline constexpr int obstacle = 11;  // and the magnet's loads
inline constexpr int rocketTarget = 12;
inline constexpr int crashVolume = 13;
inline constexpr int actionZone = 14;  // below the helicopter, where it can reach a load
inline constexpr int playerZone = 15;  // triggers for the helicopter alone: pads, stars, rings
inline constexpr int traffic = 16;
inline constexpr int missionVehicle = 17;
inline constexpr int waypoint = 18;
inline constexpr int spawnBox = 19;
inline constexpr int frontSensor = 20;
inline constexpr int loadZone = 21;     // triggers for the magnet's loads alone
inline constexpr int vehicleZone = 22;  // triggers for a mission's vehicles alone
inline constexpr int armouredTarget = 23;
inline constexpr int spotlight = 24;
inline constexpr int structure = 25;  // solid, but no place to land
inline constexpr int debris = 26;
inline constexpr int smallProps = 27;  // seen only, and not from far
inline constexpr int largeProps = 28;

// What stands in the way of a line of sight: the ground, roofs, decks, walls, rocks and trees.
inline constexpr LayerMask scenery = maskOf(ground, structure);

}  // namespace game::layers
