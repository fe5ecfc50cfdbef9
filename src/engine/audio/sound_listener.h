// The ears of a scene, usually on its camera. Without one, sound is heard from the origin.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

class SoundListener : public Component {
public:
    static constexpr int priority = enginePriority;

    void onEnable() override { audio().listeners_.push_back(this); }
    void onDisable() override { std::erase(audio().listeners_, this); }
};

}  // namespace engine
