// The trigger in front of a traffic car. The car waits while anything is inside, and honks at the
// player. It does not wait for a car that is itself waiting for it, or neither would ever go on.
#pragma once

#include "engine/audio/sound_source.h"
#include "game/ai/traffic/traffic_car.h"

namespace game {

class AIChecker : public Component {
public:
    Ref<TrafficCar> trafficCar;
    std::vector<SoundClip> beepClips;
    Ref<SoundSource> beepAudio;

    // What it waits for, collider by collider.
    std::vector<Ref<Object>> aiCars;
    int count = 0;

    void onTriggerBegin(Collider& other) override;
    void onTriggerEnd(Collider& other) override;

private:
    bool holdsUp(const Object& other) const;
    void reconsider();
};

}  // namespace game
