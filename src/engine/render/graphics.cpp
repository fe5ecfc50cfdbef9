#include "engine/render/graphics.h"

#include <limits>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/light.h"
#include "engine/render/sky.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr float fairWeatherClouds = 0.35f;

std::vector<const Camera*> camerasByDepth() {
    std::vector<const Camera*> cameras;
    for (const Camera& camera : Camera::all())
        if (camera.isRunning()) cameras.push_back(&camera);
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Pass passOf(const Camera& camera, const Lighting& lighting) {
    Pass pass{camera.view(), lighting, gameTime(), camera.target, camera.area()};
    pass.area.y = camera.targetSize().y - pass.area.farCorner().y;
    if (camera.clearing == Clearing::solidColor) pass.clearColor = camera.background;
    return pass;
}

bool drawsOver(const Camera& upper, const Camera& lower) {
    return upper.clearing != Clearing::solidColor && upper.target == lower.target &&
           upper.viewport == lower.viewport;
}

bool isSpot(const Light& light) {
    return light.kind == LightKind::spot;
}

// The sky itself, and models that shine through it without hiding anything, such as stars.
bool belongsToTheSky(const Draw& draw) {
    const bool seeThrough =
        draw.blending() == Blending::alpha || draw.blending() == Blending::additive;
    return draw.mesh && (draw.material->shading == Shading::sky || seeThrough);
}

// Moves what one eye sees about it to the same directions about another. Its distances shrink or
// grow with the far planes, so that it stays within the second.
Mat4 carriedOver(const View& from, const View& to) {
    const float scale = to.lens().farPlane / from.lens().farPlane;
    return Pose{.position = to.eye(), .scale = Vec3(scale)}.matrix() *
           Pose{.position = -from.eye()}.matrix();
}

}  // namespace

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::showOn(Window* window) {
    renderer_.reset();
    if (window) renderer_ = std::make_unique<gl::Renderer>(*window);
}

void Graphics::render(const OverlayList& overlay) {
    if (!renderer_) return;
    const Lighting lighting = gatherLighting(atmosphere);
    renderer_->beginFrame(anisotropicFiltering, softwareResolution, warmUpsOf(lighting));
    renderer_->warmUp(overlay);
    warmUpNewcomers(lighting);
    renderer_->clearScreen();
    const std::vector<const Camera*> cameras = camerasByDepth();
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        const bool first = camera == std::ranges::find(cameras, (*camera)->target, &Camera::target);
        draw(**camera, lighting, first, camera + 1 == cameras.end() ? nullptr : camera[1]);
    }
    renderer_->draw(overlay);
}

void Graphics::present() {
    if (renderer_) renderer_->present();
}

void Graphics::finish() {
    if (renderer_) renderer_->finish();
}

void Graphics::renderNow(const Camera& camera) {
    if (renderer_) draw(camera, gatherLighting(atmosphere), true, nullptr);
}

// A frame in which a spot first shines would build what it draws anyway, and what is left is let go
// of at once.
gl::WarmUps Graphics::warmUpsOf(const Lighting& lighting) {
    if (std::exchange(sceneBegins_, false))
        return compilesAsideEvenIfCached ? gl::WarmUps::allAsideEvenIfCached
                                         : gl::WarmUps::allAside;
    const bool spotComesOn = lighting.spot && !warmedUpForSpot_;
    return spotComesOn ? gl::WarmUps::all : gl::WarmUps::few;
}

Image Graphics::readBack(const SharedTexture& target) {
    return renderer_ ? renderer_->read(target) : Image();
}

DrawCounts Graphics::counts() const {
    return renderer_ ? renderer_->counts() : DrawCounts();
}

std::size_t Graphics::uploadedAssetCount() const {
    return renderer_ ? renderer_->assetCount() : 0;
}

std::size_t Graphics::programCount() const {
    return renderer_ ? renderer_->programCount() : 0;
}

void Graphics::dropIdlePrograms() {
    if (renderer_) renderer_->dropIdlePrograms();
}

void Graphics::dropCopies() {
    if (renderer_) renderer_->dropCopies();
}

// So that compiling stalls no frame in the middle of a flight, each drawable's programs are made
// ready from the frame in which it first exists, active or not, a few in each frame. Where a spot
// may come on, its programs are made ready before it does; while it shines, the plain ones too,
// for what lies beyond its reach.
void Graphics::warmUpNewcomers(const Lighting& lighting) {
    const bool spotIsOn = lighting.spot.has_value();
    const bool spotMayComeOn = !spotIsOn && (std::exchange(spotForeseen_, false) ||
                                             std::ranges::any_of(Light::all(), isSpot));
    const bool spotChanged = std::exchange(warmedUpForSpot_, spotIsOn) != spotIsOn;
    const bool spotNewlyForeseen = !std::exchange(foresawSpot_, spotMayComeOn) && spotMayComeOn;
    const bool spotMayShine = spotIsOn || spotMayComeOn;
    if (spotChanged || spotNewlyForeseen)
        for (Drawable& drawable : Drawable::all()) drawable.warmedUp_ = false;
    std::vector<Draw> samples;
    bool allWarm = true;
    for (Drawable& drawable : Drawable::all()) {
        if (drawable.warmedUp_) continue;
        samples.clear();
        drawable.listSamples(samples);
        drawable.warmedUp_ = renderer_->warmUp(samples, spotIsOn) &&
                             (!spotMayShine || renderer_->warmUp(samples, !spotIsOn));
        allWarm = drawable.warmedUp_;
        if (!allWarm) break;  // the rest wait for the next frame
    }
    renderer_->endWarmUp(allWarm);
}

void Graphics::draw(const Camera& camera, const Lighting& lighting, bool firstOnTarget,
                    const Camera* next) {
    const Pass pass = passOf(camera, lighting);
    queue_.clear();
    queue_.setSpotReach(lighting.spotReachFrom(pass.view.eye()));
    for (Drawable& drawable : Drawable::all())
        if (drawable.isSeenBy(camera, pass.view))
            drawable.queue(queue_, pass.view, camera.reachOn(drawable.object().layer));
    if (camera.clearing == Clearing::sky && firstOnTarget) queueSky(pass.view);
    if (&camera == findMainCamera().get()) debug.queue(queue_);
    queuePostponedSky(pass.view);
    if (next && drawsOver(*next, camera)) postponeLoneSky(pass.view);
    queue_.sort();
    renderer_->draw(pass, queue_);
}

void Graphics::queueSky(const View& view) {
    if (!sky_) sky_ = skyMaterial(fairWeatherClouds);
    const Pose around{.position = view.eye(), .scale = Vec3(view.lens().farPlane / 2)};
    queue_.add({.material = &*sky_, .mesh = &skyShell(), .ownToWorld = around.matrix()});
}

// A camera that sees nothing but sky, and maybe stars in it, leaves them to the next one. That one
// draws them behind all else and after its solid things, and so pays only for the pixels that stay
// sky. The stars come before its own transparent things, which may lie over them.
void Graphics::postponeLoneSky(const View& view) {
    if (!std::ranges::all_of(queue_.draws(), belongsToTheSky)) return;
    postponedSky_ = queue_.draws();
    postponedPicks_ = queue_.picked();
    postponedFrom_ = view;
    queue_.clear();
}

void Graphics::queuePostponedSky(const View& view) {
    if (!postponedFrom_) return;
    const Mat4 move = carriedOver(*postponedFrom_, view);
    for (Draw draw : std::exchange(postponedSky_, {})) {
        draw.ownToWorld = move * draw.ownToWorld;
        draw.distance = std::numeric_limits<float>::infinity();
        draw.behindAll = true;
        if (draw.picked)
            queue_.addPicked(draw,
                             std::span(postponedPicks_).subspan(draw.firstIndex, draw.indexCount));
        else
            queue_.add(draw);
    }
    postponedFrom_.reset();
}

}  // namespace engine
