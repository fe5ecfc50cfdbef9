#include "engine/render/graphics.h"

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
    warmUpNewcomers(lighting);
    renderer_->beginFrame(anisotropicFiltering, softwareResolution);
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

Image Graphics::readBack(const SharedTexture& target) {
    return renderer_ ? renderer_->read(target) : Image();
}

DrawCounts Graphics::counts() const {
    return renderer_ ? renderer_->counts() : DrawCounts();
}

std::size_t Graphics::uploadedAssetCount() const {
    return renderer_ ? renderer_->assetCount() : 0;
}

void Graphics::dropCopies() {
    if (renderer_) renderer_->dropCopies();
}

// So the stalls of compiling come with a scene's first frame, and not in the middle of a flight.
void Graphics::warmUpNewcomers(const Lighting& lighting) {
    const bool spotIsOn = lighting.spot.has_value();
    const bool spotChanged = std::exchange(warmedUpForSpot_, spotIsOn) != spotIsOn;
    std::vector<Draw> samples;
    for (Drawable& drawable : Drawable::all())
        if (!std::exchange(drawable.warmedUp_, true) || spotChanged) drawable.listSamples(samples);
    renderer_->warmUp(samples, spotIsOn);
}

void Graphics::draw(const Camera& camera, const Lighting& lighting, bool firstOnTarget,
                    const Camera* next) {
    const Pass pass = passOf(camera, lighting);
    queue_.clear();
    for (Drawable& drawable : Drawable::all())
        if (drawable.isSeenBy(camera, pass.view)) drawable.queue(queue_, pass.view);
    if (camera.clearing == Clearing::sky && firstOnTarget) queueSky(pass.view);
    if (&camera == findMainCamera().get()) debug.queue(queue_);
    for (const Draw& sky : std::exchange(postponedSky_, {})) queueAround(pass.view, sky);
    if (next && drawsOver(*next, camera)) postponeLoneSky();
    queue_.sort();
    renderer_->draw(pass, queue_);
}

void Graphics::queueSky(const View& view) {
    if (!sky_) sky_ = skyMaterial(fairWeatherClouds);
    queueAround(view, {.material = &*sky_, .mesh = &skyShell()});
}

void Graphics::queueAround(const View& view, Draw sky) {
    sky.ownToWorld = Pose{.position = view.eye(), .scale = Vec3(view.lens().farPlane / 2)}.matrix();
    queue_.add(sky);
}

// A camera that sees nothing but sky leaves it to the next one, which draws it after its solid
// things and so pays only for the pixels that stay sky.
void Graphics::postponeLoneSky() {
    const auto isShell = [](const Draw& draw) {
        return draw.material->shading == Shading::sky && draw.mesh && *draw.mesh == skyShell();
    };
    if (!std::ranges::all_of(queue_.draws(), isShell)) return;
    postponedSky_ = queue_.draws();
    queue_.clear();
}

}  // namespace engine
