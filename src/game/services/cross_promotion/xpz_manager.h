// The house adverts for our other games, on the persistent object "XPZController". It has no source
// of adverts yet, so every slot is empty.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

struct AdvertTree;

class XPZ_Manager : public Component {
public:
    // Moves the slot on to its next advert.
    static void RefreshBanners(int /*jsonFileId*/, int /*wantedSlotInt*/,
                               bool /*forceChangeActive*/, AdvertTree* /*customData*/) {}
};

}  // namespace game
