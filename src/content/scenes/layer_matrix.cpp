#include "content/scenes/layer_matrix.h"

#include "content/prelude.h"
#include "engine/physics/physics.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

using namespace layers;

constexpr LayerMask solidScenery = maskOf(ground, obstacle, structure);
constexpr LayerMask vehicles = maskOf(traffic, missionVehicle);

// Each pair needs to be named on one side only.
constexpr struct {
    int layer;
    LayerMask meets;
} meetings[] = {
    {player, solidScenery | vehicles |
                 maskOf(water, crashVolume, playerZone, rocketTarget, armouredTarget)},
    {gear, solidScenery | maskOf(water)},
    {obstacle, solidScenery | maskOf(actionZone, loadZone)},
    // Vehicles of one kind keep apart by their driving. Where that fails, as when one appears on
    // top of another, it is better that they pass through each other than jam the road.
    {traffic, solidScenery | maskOf(missionVehicle)},
    {missionVehicle, solidScenery | maskOf(water, vehicleZone, spotlight)},
    {frontSensor, vehicles | maskOf(player)},
    {spawnBox, maskOf(waypoint)},
    {debris, solidScenery},
};

}  // namespace

void setLayerMatrix() {
    for (int first = 0; first < layerCount; ++first) {
        for (int second = 0; second < layerCount; ++second)
            physics().setLayersMeet(first, second, false);
    }
    for (const auto& [layer, meets] : meetings) {
        for (int other = 0; other < layerCount; ++other) {
            if (hasLayer(meets, other)) physics().setLayersMeet(layer, other, true);
        }
    }
}

}  // namespace content
