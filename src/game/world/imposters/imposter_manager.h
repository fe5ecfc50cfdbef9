// One in a scene that has imposters. It updates them at each refresh pulse, and owns their cameras
// and the pool of their textures.
#pragma once

#include "engine/render/light.h"
#include "engine/scene/template.h"
#include "game/world/imposters/imposter_proxy.h"

namespace game {

// What becomes of the pictures of imposters that are just out of view.
enum class CachingBehaviour {
    discardInvisibleImpostors,
    cacheInvisibleIposters,
    preloadAndCacheInvisibleImposters,
};

class ImposterManager : public Component {
public:
    static inline Ref<ImposterManager> instance;

    bool active = true;
    int imposterLayer = 30;
    bool useMainCamera = true;
    Ref<Camera> mainCamera;
    int antialiasing = 2;  // above 1, the pixels of new pictures are blended
    bool castShadow = false;
    Ref<Light> mainLight;

    CachingBehaviour cachingBehaviour = CachingBehaviour::discardInvisibleImpostors;
    float preLoadFovFactor = 2;
    int preloadRate = 5;  // pictures in an update

    Template proxyTemplate{"ImposterProxy", ImposterProxy::build};
    Ref<Camera> imposterRenderingCamera;  // must be disabled; one is made if none is given
    Ref<Camera> cachingCamera;

    std::vector<Ref<Imposter>> imposters, invalidImposters;
    std::vector<SharedImposterTexture> imposterTextures, freeImposterTextures;
    float textureMemory = 0;  // megabytes
    int preloadCounter = 0;

    void onCreate() override;
    void beforeFirstFrame() override;
    void afterFrame() override;

    SharedImposterTexture getRenderTexture(Ref<Imposter> newOwner, int size);
    void giveBackRenderTexture(const SharedImposterTexture& texture);

    // Destroys the textures that are free.
    void garbageCollect();

    // Destroys all textures, and the objects of all imposters.
    void Clear();

    bool getPreloadLock(const Imposter&) { return preloadCounter++ < preloadRate; }

    // As of the last update.
    bool isVisible(const Bounds& bounds) const {
        return cameraPlanes && cameraPlanes->sees(bounds);
    }
    bool isVisibleInCache(const Bounds& bounds) const {
        return cachingCameraPlanes && cachingCameraPlanes->sees(bounds);
    }

private:
    SharedImposterTexture makeTexture(int size);

    std::optional<View> cameraPlanes, cachingCameraPlanes;
};

}  // namespace game
