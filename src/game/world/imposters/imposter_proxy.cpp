/*
 * Draws an object's picture into a pooled texture and shows it on a square where the object
 * stands. Init measures the object, AdjustTextureSize fetches the textures, and Render turns the
 * square to the eye and fills its picture; each needs the one before. The shadow is drawn when its
 * texture is fetched, not at each Render. The camera is borrowed from the manager, so photograph
 * sets it up anew each time. InvalidateTexture returns the textures to the pool, also on
 * destruction.
 */
#include "game/world/imposters/imposter_proxy.h"

#include "engine/render/graphics.h"
#include "game/world/imposters/imposter.h"
#include "game/world/imposters/imposter_manager.h"

namespace game {
namespace {

ImposterManager& manager() {
    return *ImposterManager::instance;
}

Mesh unitSquare() {
    Mesh square;
    addCard(square, {.centre = Vec3(0), .right = worldRight / 2.0f, .up = worldUp / 2.0f});
    return square;
}

void giveBack(SharedImposterTexture& picture) {
    // The manager may already be gone when a proxy is destroyed; the reference is then simply
    // dropped.
    if (picture && ImposterManager::instance) manager().giveBackRenderTexture(picture);
    // Cleared so that a second call cannot put the same texture on the free list again.
    picture.reset();
}

}  // namespace

// The pictures have the light and the fog in them already.
void ImposterProxy::build(Object& root) {
    // The proxies share this mesh. layShadowOnGround therefore gives the shadow a new one and
    // leaves this unchanged.
    static const SharedMesh square = share(unitSquare());
    auto& proxy = root.add<ImposterProxy>();
    proxy.quad = root.addChild("Quad").add<MeshView>(
        square,
        makeMaterial({.shading = Shading::unlit, .blending = Blending::cutOut, .fogged = false}));
    proxy.shadow = root.addChild("Shadow").add<MeshView>(
        square, makeMaterial({.shading = Shading::unlit,
                              .blending = Blending::alpha,
                              .color = colors::black.withAlpha(0.35f),
                              .twoSided = true,
                              .depthBias = 4}));
}

void ImposterProxy::Init(std::vector<Ref<MeshView>> ofObject, bool useShadow) {
    InvalidateTexture();
    renderers = std::move(ofObject);
    castShadow = useShadow;
    renderingCamera = manager().imposterRenderingCamera;
    bound = {};
    for (const Ref<MeshView>& renderer : renderers) bound.include(renderer->bounds());
    if (bound.empty()) bound.include(object().position());
    // With a maxShadowDistance of 1 this box is twice the object's size about the same centre. It
    // replaces the plain bounds in the view tests when a shadow is cast.
    shadowBound = Bounds::around(bound.centre(), bound.size() * (1 + maxShadowDistance));
    maxSize = length(bound.size());
    object().setPosition(bound.centre());
    // Dividing by the parent's scale cancels it, so that the unit square measures maxSize in the
    // world: 10 under a parent scaled by 2 gives a local scale of 5.
    object().setLocalScale(maxSize / object().parent()->pose().scale);
}

void ImposterProxy::AdjustTextureSize(int size) {
    if (imposterTexture && imposterTexture->size == size) return;
    InvalidateTexture();
    imposterTexture = takeTexture(*quad, size);
    if (!castShadow || !manager().mainLight) return;
    shadow->object().setActive(true);
    // A size of 256 with a divider of 4 gives 64. The lower limit keeps a tiny picture from ending
    // up with a shadow of size 0.
    shadowTexture = takeTexture(*shadow, std::max(size / shadowDivider, 1));
    renderShadow();
}

SharedImposterTexture ImposterProxy::takeTexture(MeshView& square, int size) {
    SharedImposterTexture picture =
        manager().getRenderTexture(object().findAbove<Imposter>(), size);
    square.ownMaterial().texture = picture->texture;
    return picture;
}

// Without its picture a shadow would show whatever the texture is used for next.
void ImposterProxy::InvalidateTexture() {
    giveBack(imposterTexture);
    giveBack(shadowTexture);
    if (shadow) shadow->object().setActive(false);
}

void ImposterProxy::Render() {
    constexpr float nearest = 0.05f;
    const Vec3 eye = manager().mainCamera->object().position(), sight = object().position() - eye;
    const float range = std::max(length(sight), nearest);
    // It shrinks as it comes forward, and so looks no larger.
    const float forward = std::min(zOffset * maxSize / 2 / range, 0.5f);
    // With zOffset 0.25, maxSize 10 and range 100, forward is 0.0125: the square moves 1.25 toward
    // the eye and shrinks to 0.9875. It is placed from the proxy's own position, so repeated calls
    // do not add up.
    quad->object().place(object().position() - sight * forward, facing(sight));
    quad->object().setLocalScale(Vec3(1 - forward));
    if (!imposterTexture) return;
    const float toCentre = distance(eye, bound.centre());
    // The angle just spans a square of side maxSize at this range, so the picture fills the quad
    // edge to edge.
    photograph(eye,
               {.fieldOfView = 2 * toDegrees(std::atan(maxSize / (2 * range))),
                .nearPlane = std::max(toCentre - maxSize, nearest),
                .farPlane = toCentre + maxSize},
               *imposterTexture);
}

void ImposterProxy::renderShadow() {
    const Vec3 light = manager().mainLight->object().forward();
    shadow->object().place(object().position() + light * (shadowZOffset * maxSize / 2),
                           facing(light));
    layShadowOnGround(light);
    // For a maxSize of 10 the eye is 21 before the centre and the planes are 1 and 41 away, which
    // leaves 20 on either side of it.
    photograph(object().position() - light * (2 * maxSize + 1),
               {.nearPlane = 1,
                .farPlane = 4 * maxSize + 1,
                .orthographic = true,
                .halfHeight = maxSize / 2},
               *shadowTexture);
}

// Lights throw no shadows themselves, so the square's corners are carried along the light to the
// level on which the object stands.
void ImposterProxy::layShadowOnGround(Vec3 light) {
    constexpr float lowestSun = 0.1f;
    const Pose pose = shadow->object().pose();
    Mesh square = unitSquare();
    for (Vertex& corner : square.vertices) {
        const float height =
            pose.position.y + (pose.rotation * corner.position).y * maxSize - bound.low.y;
        // The square's z axis runs along the light. A corner 6 above the ground with light.y at
        // -0.5 travels 12, which is 1.2 in units of a maxSize of 10. The lower limit holds the way
        // to ten times the height and rules out a division by zero.
        corner.position.z = height / std::max(-light.y, lowestSun) / maxSize;
    }
    shadow->setMesh(share(std::move(square)));
}

void ImposterProxy::photograph(Vec3 eye, const Lens& lens, const ImposterTexture& picture) {
    Camera& camera = *renderingCamera;
    camera.object().place(eye, facing(bound.centre() - eye));
    camera.layers = maskOf(manager().imposterLayer);
    camera.lens = lens;
    camera.target = picture.texture;
    camera.clearing = Clearing::solidColor;
    camera.background = colors::clear;
    // This list is the proxy's own copy, so erasing from it does not upset the pairing by index in
    // Imposter.
    std::erase_if(renderers, [](const Ref<MeshView>& renderer) { return !renderer; });
    // Enabled for this one drawing only. Other objects with a picture in their place share the
    // layer, but their renderers are off and so stay out of it.
    for (const Ref<MeshView>& renderer : renderers) renderer->setEnabled(true);
    graphics().renderNow(camera);
    for (const Ref<MeshView>& renderer : renderers) renderer->setEnabled(false);
    camera.target.reset();
}

bool ImposterProxy::isVisible() const {
    return manager().isVisible(reach());
}

bool ImposterProxy::isVisibleInCache() const {
    return manager().isVisibleInCache(reach());
}

}  // namespace game
