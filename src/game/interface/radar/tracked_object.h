// Makes its object show on the radar, from its first frame until it is destroyed.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

enum class BlipTypes { Dot, Diamond, X, Square, Triangle };
inline constexpr int blipTypeCount = 5;

class TrackedObject : public Component {
public:
    BlipTypes BlipType = BlipTypes::Dot;
    float BlipSize = 1;
    bool OverrideBlipColor = false;
    Color OverrideColor = colors::green;

    void TrackObject();
    void DoNotTrackObject();

    void beforeFirstFrame() override { TrackObject(); }
    void onDestroy() override { DoNotTrackObject(); }
};

}  // namespace game
