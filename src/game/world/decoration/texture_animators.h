// Decorations that slide or choose the texture of their object's MeshView, on a copy of its
// material. Offsets are in texture widths.
#pragma once

#include "engine/render/mesh_view.h"
#include "game/prelude.h"

namespace game {

// Takes a step in every frame or, with `frameSkip`, in one of that many.
class SteppedTexture : public Component {
public:
    Vec2 Speed{0};
    Vec2 curPos{0};
    int frameSkip = 0;

    void beforeFirstFrame() override;
    void onFrame() override;

private:
    virtual void advance(float seconds) = 0;

    Ref<MeshView> view_;
    int frameCounter = 0;
};

// Flows along x.
class TextureAnimator : public SteppedTexture {
    void advance(float seconds) override;
};

// Falls along y, though also at Speed.x.
class TextureAnimatorCascade : public SteppedTexture {
    void advance(float seconds) override;
};

// Wobbles like a lake.
class TextureAnimatorLac : public SteppedTexture {
public:
    Vec2 Amplitude{0};

private:
    void advance(float seconds) override;

    Vec2 curCount{0};
};

class Red_UVScroller : public Component {
public:
    std::size_t targetMaterialSlot = 0;
    float speedX = 0;
    float speedY = 0.5f;

    void onCreate() override { view_ = object().get<MeshView>(); }
    void onEnable() override;
    void onFrame() override;

private:
    void show() { view_->ownMaterial(targetMaterialSlot).offset = {timeWentX, timeWentY}; }

    Ref<MeshView> view_;
    float timeWentX = 0;
    float timeWentY = 0;
};

class randomTexture : public Component {
public:
    Ref<MeshView> rend;
    std::vector<SharedTexture> img;

    void beforeFirstFrame() override;
};

// Gives each surface in turn its place in the order of drawing.
class SetRenderQueue : public Component {
public:
    std::vector<int> m_queues{drawOrder::transparent};

    void onCreate() override;
};

}  // namespace game
