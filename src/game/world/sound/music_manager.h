// Fades its object's music out and in again, a second each way, and remembers where it left off.
#pragma once

#include "engine/audio/sound_source.h"
#include "engine/process_wide.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class musicManager : public Component {
public:
    static inline Ref<SoundSource>& audi = processWide<Ref<SoundSource>>();
    static inline bool& volumeLow = processWide(false);

    void onCreate() override { audi = object().get<SoundSource>(); }
    void onFrame() override;

    static void saveTimeMusicAndStop();
    static void loadTimeMusicAndPlay();
};

}  // namespace game
