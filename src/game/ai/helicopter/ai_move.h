// The controls of the AI helicopter. Each command runs from -1 to 1 and stays until it is given
// again; it sets a force, and the tilt, engine note and rotor speed that go with it.
#pragma once

#include "engine/audio/sound_source.h"
#include "game/ai/helicopter/ai_physique.h"
#include "game/helicopter/effects/heli_rotate.h"

namespace game {

class AiMove : public Component {
public:
    float coefForce = 0.7f;  // scales every command

    Ref<AiPhysique> aiPhysique;
    Ref<SoundSource> thisAudio;
    Ref<HeliRotateY> rotatePale1;
    Ref<HeliRotateX> rotatePale2;

    // The last turn and sideways commands, which share the bank between them.
    float rotYPadValue = 0;
    float rotYAccValue = 0;

    void Altitude(float force);
    void Avancer(float force);  // forward
    void Tourner(float force);  // to the right
    void Strafe(float force);
    void Uturn(int sens) { aiPhysique->fctMakeDemiTour(sens); }
    void AllStop();

    void onCreate() override;
    void onStep() override { aiPhysique->move(); }
    void onFrame() override { aiPhysique->turn(); }
};

}  // namespace game
