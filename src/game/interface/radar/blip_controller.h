// The look of one blip, beside its picture: it flashes stretched when the beam passes, then fades.
#pragma once

#include "engine/ui/widgets/displays.h"
#include "game/interface/radar/tracked_object.h"

namespace game {

class BlipController : public Component {
public:
    void setTrackedObject(Ref<TrackedObject> obj) { trackedObject = obj; }
    void EnableStretcher();
    void SetOpacityChange(bool opacityChange) { enableOpacityChange = opacityChange; }
    static void ChangeAlpha(PictureWidget& mat, float alpha) { mat.color.a = clamp01(alpha); }

    void onFrame() override;

private:
    void relax();
    void fade();
    PictureWidget& picture() const;

    Ref<TrackedObject> trackedObject;
    bool stretcherEnabled = false;
    bool enableOpacityChange = false;
    float stretchTimer = 0;
    float opacityTimer = 0;
};

}  // namespace game
