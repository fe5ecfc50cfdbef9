// A light that shines along its object's forward axis. The oldest running directional light is the
// sun; any further one, such as lightning, brightens the whole scene evenly. Of the spots, only the
// newest running one shines. No light casts shadows: those are painted into textures.
#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/enrolled.h"
#include "engine/scene/object.h"

namespace engine {

enum class LightKind { directional, spot };

struct LightSettings {
    LightKind kind = LightKind::directional;
    Color color{1, 0.95f, 0.84f};
    float intensity = 0.6f;  // with the ambient light, about 1 shows colours as they are

    float range = 100;     // of a spot, in metres
    float coneAngle = 40;  // of a spot, from rim to rim
};

class Light : public Component, public LightSettings, public Enrolled<Light> {
public:
    using Definition = LightSettings;
    static constexpr int priority = enginePriority;

    explicit Light(Definition definition = {}) : LightSettings(definition) {}
};

Lighting gatherLighting(const Atmosphere& atmosphere);

}  // namespace engine
