// Mission vehicles plough through traffic and street furniture. Whatever carries a DumpAway is
// thrown aside by them, provided that it was created after a mission had set traffic up.
#pragma once

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

inline constexpr const char* missionVehicleTag = "missionAI";

// The children of a car that carry its wheel colliders.
inline constexpr const char* wheelNames[] = {"FRCollider", "FLCollider", "RRCollider",
                                             "RLCollider"};

class DumpAway : public Component {
public:
    bool isTrafficCar = false;  // it stops driving, and weighs 1 kg from then on

    // Impulses, in the axes of the vehicle that hits it.
    float torque = 0;
    float force = 0;
    int side = 0;  // 1 to the right, -1 to the left, 0 straight ahead

    Ref<Body> rigid;
    Ref<Object> colision;  // the last vehicle that hit it

    void onCreate() override;
    void onContactBegin(const Contact& contact) override;

private:
    void stopDriving();
};

// The sound of such a crash, on the object "DumpSFX". It plays one at a time.
class DumpSFX : public Component {
public:
    Ref<SoundSource> audi;
    std::vector<SoundClip> sfx;
    float distanceHeard = 0;
    float maxVolume = 0;

    void playSFX(const Object& camera, const Object& thrown);
};

}  // namespace game
