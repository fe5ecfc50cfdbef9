// One square texture of the pool that imposters draw their pictures into.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/ref.h"
#include "game/prelude.h"

namespace game {

class Imposter;

struct ImposterTexture {
    int size = 0;           // of its edge, in pixels
    SharedTexture texture;  // none once the pool has destroyed it
    Ref<Imposter> owner;
    int x = 0, y = 0, h = 0, w = 0;         // the area in use
    int createdTime = 0, lastUsedTime = 0;  // frame numbers

    // In megabytes.
    float getMemoryAmount() const {
        constexpr float bytesPerPixel = 12, megabyte = 1 << 20;
        return static_cast<float>(size * size) * bytesPerPixel / megabyte;
    }
};

using SharedImposterTexture = std::shared_ptr<ImposterTexture>;

}  // namespace game
