#include "game/world/decoration/texture_animators.h"

#include "engine/scene/chance.h"
#include "engine/scene/clock.h"

namespace game {
namespace {

void advanceUpTo(float limit, float& value, float step) {
    value += step;
    if (value > limit) value = 0;
}

}  // namespace

void SteppedTexture::beforeFirstFrame() {
    view_ = object().get<MeshView>();
    view_->material()->offset = Vec2(0);
    view_->ownMaterial();
}

void SteppedTexture::onFrame() {
    if (++frameCounter < frameSkip) return;
    frameCounter = 0;
    advance(frameTime());
    view_->ownMaterial().offset = curPos;
}

void TextureAnimator::advance(float seconds) {
    advanceUpTo(1, curPos.x, seconds * Speed.x);
}

void TextureAnimatorCascade::advance(float seconds) {
    advanceUpTo(1, curPos.y, seconds * Speed.x);
}

void TextureAnimatorLac::advance(float seconds) {
    for (const int axis : {0, 1}) {
        advanceUpTo(2 * pi, curCount[axis], seconds * Speed[axis]);
        curPos[axis] = std::cos(curCount[axis]) * Amplitude[axis];
    }
}

void Red_UVScroller::onEnable() {
    timeWentX = timeWentY = 0;
    show();
}

void Red_UVScroller::onFrame() {
    timeWentX += frameTime() * speedX;
    timeWentY += frameTime() * speedY;
    show();
}

void randomTexture::beforeFirstFrame() {
    if (!img.empty()) rend->ownMaterial().texture = effectsRandom().oneOf(img);
}

void SetRenderQueue::onCreate() {
    const Ref<MeshView> view = object().get<MeshView>();
    for (std::size_t surface = 0; surface < std::min(view->surfaceCount(), m_queues.size());
         ++surface) {
        view->ownMaterial(surface).order = m_queues[surface];
    }
}

}  // namespace game
