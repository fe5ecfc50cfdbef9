// Makes an obstacle sound when the helicopter brushes it.
#pragma once

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/core/state/layers.h"
#include "game/core/state/phase.h"

namespace game {

class HeliScratch : public Component {
public:
    explicit HeliScratch(Ref<SoundSource> sound) : myAudio(sound) {}

    Ref<SoundSource> myAudio;

    void onContactBegin(const Contact& contact) override {
        if (isInGame() && contact.other.layer() == layers::player) myAudio->play();
    }
};

}  // namespace game
