/*
 * At each refresh pulse, takes the views of the main camera and of a wider one, then lets the
 * living imposters update themselves against them. imposterTextures lists each texture from its
 * making to its destruction, while freeImposterTextures lists those waiting for a new user.
 * getRenderTexture takes from the free list before it makes anything, and giveBackRenderTexture
 * returns to it. The instance is set in onCreate because imposters look for it before their first
 * frame.
 */
#include "game/world/imposters/imposter_manager.h"

#include "engine/log.h"
#include "engine/scene/clock.h"
#include "game/core/state/config.h"
#include "game/world/imposters/imposter.h"

namespace game {
namespace {

Camera& addIdleCamera(Object& parent, const char* name) {
    Camera& camera = parent.addChild(name).add<Camera>();
    camera.setEnabled(false);
    return camera;
}

}  // namespace

void ImposterManager::onCreate() {
    instance = this;
    if (useMainCamera) mainCamera = findMainCamera();
    if (!imposterRenderingCamera)
        imposterRenderingCamera = addIdleCamera(object(), "Imposter Camera");
}

void ImposterManager::beforeFirstFrame() {
    constexpr float widest = 179;
    cachingCamera = addIdleCamera(mainCamera->object(), "Imposter Caching Camera");
    cachingCamera->lens = mainCamera->lens;
    // The wider view catches imposters that are about to come into sight. With a factor of 2, 60
    // degrees become 120, and 100 are held at 179.
    cachingCamera->lens.fieldOfView =
        std::min(mainCamera->lens.fieldOfView * preLoadFovFactor, widest);
}

void ImposterManager::afterFrame() {
    if (!Config::refreshObjectQuality) return;
    // Each update gets a fresh allowance of preloaded pictures.
    preloadCounter = 0;
    cameraPlanes = mainCamera->view();
    cachingCameraPlanes = cachingCamera->view();
    castShadow = castShadow && mainLight && mainLight->isEnabled() &&
                 mainLight->kind == LightKind::directional;
    invalidImposters.clear();
    for (const Ref<Imposter>& imposter : imposters)
        imposter ? imposter->UpdateImposter() : invalidImposters.push_back(imposter);
    // Lost imposters are erased only now, as the loop above was still walking the list.
    std::erase_if(imposters, [](const Ref<Imposter>& imposter) { return !imposter; });
}

SharedImposterTexture ImposterManager::getRenderTexture(Ref<Imposter> newOwner, int size) {
    const auto spare = std::ranges::find(freeImposterTextures, size, &ImposterTexture::size);
    const bool reused = spare != freeImposterTextures.end();
    const SharedImposterTexture texture = reused ? *spare : makeTexture(size);
    // The pointer has been copied out by now, for erasing invalidates the iterator.
    if (reused) freeImposterTextures.erase(spare);
    texture->owner = newOwner;
    return texture;
}

SharedImposterTexture ImposterManager::makeTexture(int size) {
    const int frame = static_cast<int>(gameClock().frameCount());
    const auto made = std::make_shared<ImposterTexture>(ImposterTexture{
        .size = size,
        .texture = share(Image(size, size),
                         {.repeats = false, .mipmaps = false, .smooth = antialiasing > 1}),
        .h = size,
        .w = size,
        .createdTime = frame,
        .lastUsedTime = frame});
    imposterTextures.push_back(made);
    // A texture with an edge of 256 counts as 0.75 megabytes.
    textureMemory += made->getMemoryAmount();
    return made;
}

void ImposterManager::giveBackRenderTexture(const SharedImposterTexture& texture) {
    if (texture->texture) {
        freeImposterTextures.push_back(texture);
    } else {
        logError("Texture given back is empty!");
    }
}

void ImposterManager::garbageCollect() {
    for (const SharedImposterTexture& spare : freeImposterTextures) {
        // Anyone who still holds this record can tell from the empty texture that it is gone, as
        // giveBackRenderTexture does. The memory amount depends on the size alone, so it can still
        // be subtracted.
        spare->texture.reset();
        textureMemory -= spare->getMemoryAmount();
        std::erase(imposterTextures, spare);
    }
    freeImposterTextures.clear();
}

void ImposterManager::Clear() {
    for (const Ref<Imposter>& imposter : imposters) {
        if (!imposter) continue;
        imposter->proxy->InvalidateTexture();
        imposter->object().destroy();
    }
    imposters.clear();
    // Textures in use are taken as well, so the whole pool goes. The assignment also replaces what
    // InvalidateTexture has just given back, so nothing is listed twice.
    freeImposterTextures = imposterTextures;
    garbageCollect();
}

}  // namespace game
