// Every object is on one of 32 layers. Cameras, rays and the collision matrix choose among them by
// masks, in which bit n stands for layer n.
#pragma once

#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr int layerCount = 32;
inline constexpr LayerMask allLayers = ~LayerMask{0};

constexpr LayerMask maskOf(auto... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}
constexpr bool hasLayer(LayerMask mask, int layer) {
    return (mask & maskOf(layer)) != 0;
}

}  // namespace engine
