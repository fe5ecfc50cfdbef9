/*
 * Decides at each update whether an object or its picture is shown, and when the picture is taken
 * again. ImposterManager calls UpdateImposter, which measures the range, swaps the renderers and
 * the proxy if needed, and then has the proxy draw or drop its picture. fitTexture works from the
 * pixelSize that IsInRange has measured, so the measuring must come first. An imposter that finds
 * no manager at its start is not registered, and its object stays as it is.
 */
#include "game/world/imposters/imposter.h"

#include <bit>

#include "engine/platform/device.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/world/imposters/imposter_manager.h"

namespace game {
namespace {

ImposterManager& manager() {
    return *ImposterManager::instance;
}

}  // namespace

void Imposter::beforeFirstFrame() {
    if (!ImposterManager::instance) return;
    lastCameraVector = fromCamera();
    if (std::ranges::count(manager().imposters, Ref<Imposter>(this)) == 0)
        manager().imposters.push_back(this);
    removeProxy();
    // Gathered before the new proxy is made, since the proxy's squares are MeshViews below this
    // object too.
    renderers = object().findAllBelow<MeshView>();
    for (const Ref<MeshView>& renderer : renderers) ownLayers_.push_back(renderer->object().layer);
    createProxy();
    deactivate();
}

// It leaves the tree at once, so that its quads are not taken for parts of the object.
void Imposter::removeProxy() {
    if (!proxy) return;
    proxy->object().setActive(false);
    proxy->object().setParent(nullptr);
    proxy->object().destroy();
}

void Imposter::createProxy() {
    Object& made = instantiate(manager().proxyTemplate, {.parent = &object()});
    made.setLocalPose({.scale = 1.0f / object().pose().scale});
    made.setActive(true);
    proxy = made.get<ImposterProxy>();
    proxy->shadowZOffset = shadowZOffset;
    proxy->zOffset = zOffset;
    proxy->maxShadowDistance = maxShadowDistance;
    proxy->shadowDivider = 1 << shadowDownSampling;
    // Init works out the shadow's bounds from maxShadowDistance, so the fields above must be set
    // before it.
    proxy->Init(renderers, castShadow && manager().castShadow);
}

void Imposter::UpdateImposter() {
    const bool standingIn = proxy->object().isActive();
    if (!manager().active || !IsInRange()) {
        if (!standingIn) return;
        proxy->InvalidateTexture();
        deactivate();
        return;
    }
    if (!standingIn) activate();
    const bool inView = proxy->isVisible();
    proxy->setVisibility(inView);
    if (!inView) {
        updateOutOfView();
    } else if (wantsPicture()) {
        takePicture();
    }
}

void Imposter::updateOutOfView() {
    using enum CachingBehaviour;
    const CachingBehaviour caching = manager().cachingBehaviour;
    const bool nearlyInView = proxy->isVisibleInCache();
    if (nearlyInView && caching == preloadAndCacheInvisibleImposters) {
        // The lock counts every call, so it is asked for only when a picture is wanted; otherwise
        // fresh pictures would use up the allowance.
        if (wantsPicture() && manager().getPreloadLock(*this)) takePicture();
    } else if (NeedsUpdate() || caching == discardInvisibleImpostors || !nearlyInView) {
        proxy->InvalidateTexture();
    }
}

bool Imposter::IsInRange() {
    constexpr float leastDistance = 0.001f;
    const Camera& camera = *manager().mainCamera;
    const float distance =
        OrrinUtils::DistanceFast(object().position(), camera.object().position());
    // A maxSize of 10 at a distance of 100 spans 0.1 radians, or 5.73 degrees. With 1080 rows and
    // a field of view of 60 that makes about 103 pixels.
    pixelSize = toDegrees(proxy->maxSize / std::max(distance, leastDistance)) *
                static_cast<float>(device().screenHeight()) / camera.lens.fieldOfView;
    return lodMethod == ImposterLodMethod::Distance
               ? distance > maxDistance
               : pixelSize < static_cast<float>(maxTextureSize);
}

bool Imposter::NeedsUpdate() const {
    const Vec3 now = fromCamera();
    const float lastDistance = length(lastCameraVector);
    // With a distanceTolerance of 15, a picture taken from 100 away is out of date nearer than 85
    // or farther than 115.
    return angleBetween(now, lastCameraVector) > angleTolerance ||
           std::abs(length(now) - lastDistance) > lastDistance * distanceTolerance / 100;
}

void Imposter::fitTexture() {
    const int shown = static_cast<int>(std::min(pixelSize, static_cast<float>(maxTextureSize)));
    // 103 pixels give a texture of 128. The outer limit matters when maxTextureSize is not a power
    // of two: with 200, a size of 150 would otherwise round up to 256.
    const int size = std::min(maxTextureSize, nlpo2(shown));
    if (proxy->IsTextureInvalid() || size != lastTextureSize) proxy->AdjustTextureSize(size);
    lastTextureSize = size;
}

void Imposter::takePicture() {
    fitTexture();
    // Render draws nothing without a texture, so the fitting comes first.
    proxy->Render();
    lastCameraVector = fromCamera();
}

void Imposter::standIn(bool pictured) {
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        if (!renderers[index]) continue;
        renderers[index]->setEnabled(!pictured);
        // The proxy photographs only the imposter layer, so the renderers are kept there while the
        // picture stands in. The index pairs each with its own layer, which is why lost renderers
        // are skipped and not erased.
        renderers[index]->object().layer = pictured ? manager().imposterLayer : ownLayers_[index];
    }
    proxy->object().setActive(pictured);
}

int Imposter::nlpo2(int x) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(x, 1))));
}

Vec3 Imposter::fromCamera() const {
    return object().position() - manager().mainCamera->object().position();
}

}  // namespace game
