#include "engine/render/gl/renderer.h"

#include <chrono>
#include <limits>

#include "engine/platform/system.h"
#include "engine/render/gl/draw_state.h"
#include "engine/render/gl/driver.h"

namespace engine::gl {
namespace {

constexpr int hardwareSamples = 4;  // which every OpenGL ES 3 device offers
constexpr float hardwareAnisotropy = 8;
constexpr std::size_t indicesPerPortion = 18000;  // whole triangles, and whole lines
// Of the view's width and height, on each side.
constexpr float guardBand = 1;
// Mesa's software renderer makes a batch at each flush, and a finished batch holds on to the
// textures and buffers it drew with until it is reused, which it is lowest first. As many empty
// batches, each flushed while those before it are still queued, reuse the ones that heavy frames
// left behind. More than a flight ever has in use at once, and few enough to cost little.
constexpr int batchesToRecycle = 32;
// New ways of drawing warmed up in a frame that does not warm up all. With an empty cache on disk,
// each costs a software driver some 40 to 200 ms.
constexpr int warmUpsPerFrame = 1;
// Longer than a sample takes to draw when the driver finds its work in its cache on disk, some 2 to
// 10 ms, and shorter than compiling anew.
constexpr auto compiledAnew = std::chrono::milliseconds(25);

void coverArea(decltype(glViewport) set, Rect area) {
    const glm::ivec2 low = glm::round(area.origin()), high = glm::round(area.farCorner());
    set(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
}

void clear(Rect area, std::optional<Color> clearColor) {
    const Color color = clearColor.value_or(colors::black);
    coverArea(glScissor, area);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (clearColor ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

// A spot adds nothing beyond its range, so a draw that lies wholly further off takes the variant
// without it, which costs less for each pixel: the city seen from afar at night. A solid draw's
// distance is that of its nearest point, but a blended one's that of its middle.
bool spotReaches(const Draw& draw, const Pass& pass) {
    if (!pass.lighting.spot) return false;
    return draw.material->transparent() ||
           draw.distance < pass.lighting.spotReachFrom(pass.view.eye());
}

// A software driver cuts every triangle that crosses the edge of the view, and sends all those
// handed to it with such a one the slow way, but draws only the pixels of the picture anyway. So
// the view is widened on every side, each point kept where it was: then only what reaches beyond
// that is cut. At night more than half of what was handed over went the slow way, and under a
// third with the margin.
Rect withGuardBand(Rect area, PassUniforms& uniforms) {
    const Vec2 margin = glm::round(area.size() * guardBand);
    const Rect widened = Rect::around(area.centre(), area.size() + 2.0f * margin);
    const Vec2 narrowing = area.size() / widened.size();
    uniforms.worldToClip =
        Pose{.scale = {narrowing.x, narrowing.y, 1}}.matrix() * uniforms.worldToClip;
    return widened;
}

// A picture shown shrunk is sharpened as the world's are, which the software driver's quick path
// does not take.
Shading shadingOf(const OverlayStyle& style) {
    if (style.distanceField) return Shading::distanceField;
    const bool shrunk = style.texture && style.texture->sampling().mipmaps;
    return shrunk ? Shading::unlit : Shading::flat;
}

Material materialOf(const OverlayStyle& style) {
    return {.shading = shadingOf(style),
            .blending = Blending::alpha,
            .color = style.tint,
            .texture = style.texture,
            .outline = style.outline,
            .twoSided = true,
            .fogged = false,
            .alwaysInFront = true};
}

}  // namespace

Renderer::Renderer(Window& window) : window_(window), inSoftware_(drawsInSoftware()) {
    setFixedState();
    if (inSoftware_) {
        helpers_.emplace(window);
        windowCopy_.emplace();
        return;
    }
    filtering_.betweenMipmaps = true;
    multisampled_.emplace(window.screenSize(), hardwareSamples);
    if (mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) filtering_.anisotropy = 1;
}

Renderer::~Renderer() {
    textures_.forEachLiving([](TextureCopy& copy) { copy.giveBackPixels(); });
}

// Drivers finish a program only when it first draws, so each sample draws a speck, into what the
// cameras draw into: a software driver makes a program anew for each kind of picture. Textures
// are uploaded on the way. Each costs 40 to 200 ms in software when the driver's cache on disk does
// not have it, so a frame that warms up all, such as a scene's first, has other threads compile
// them side by side; after it they are spread over the frames, and what a mission or a spot will
// need is warmed in those before it.
bool Renderer::warmUp(std::span<const Draw> samples, bool spotIsOn) {
    if (samples.empty()) return true;
    const Mesh speck = sampleSpeck();
    setUpSpeck(speck);
    for (Draw sample : samples) {
        bindTextures(sample);
        const Specialisation kind = Specialisation::of(sample, spotIsOn);
        if (warm_.contains(kind)) continue;
        if (warmUpsLeft_ == 0) return false;
        --warmUpsLeft_;
        warm_.insert(kind);
        sample.indexCount = speck.indices.size();
        if (warmsAside_)
            asideSamples_.push_back(asideSample(sample, spotIsOn));
        else
            submit(sample, spotIsOn);
    }
    return true;
}

void Renderer::warmUp(const OverlayList& overlay) {
    if (!warmsAside_) return;
    const std::size_t speckIndices = sampleSpeck().indices.size();
    for (const OverlayList::Batch& batch : overlay.batches()) {
        const Material& material = overlayMaterials_.emplace_back(materialOf(batch.style));
        const Draw sample{.material = &material, .indexCount = speckIndices};
        if (!warm_.insert(Specialisation::of(sample, false)).second) continue;
        bindTextures(sample);
        asideSamples_.push_back(asideSample(sample, false));
        asideSamples_.back().intoWindow = enlargesIntoWindow_;
    }
}

void Renderer::setUpSpeck(const Mesh& speck) {
    camerasScreen().bind();
    setUp({0, 0, 1, 1}, {}, speck);
}

void Renderer::drawHere(const WarmUpSample& sample) {
    sample.intoWindow ? Canvas::bindWindow() : camerasScreen().bind();
    submit(sample.draw, sample.spotIsOn);
}

WarmUpSample Renderer::asideSample(const Draw& draw, bool spotIsOn) {
    WarmUpSample sample{.draw = draw, .spotIsOn = spotIsOn};
    const DrawnTextures textures = texturesOf(draw);
    for (const TextureUnit unit : {pictureUnit, normalsUnit, detailUnit})
        if (textures[unit]) sample.textures[unit] = textures_.of(textures[unit]).name();
    return sample;
}

// With the driver's cache on disk filled, a sample takes a few milliseconds here, and other threads
// would only add the cost of their contexts. So they are called in once one here took long, and
// compile the rest while this thread waits, touching no OpenGL. Then each of the rest is drawn here
// too, so that this context has the driver's work at hand, taken from its cache on disk.
void Renderer::warmUpGathered() {
    setUpSpeck(sampleSpeck());
    const std::span<const WarmUpSample> rest =
        asksTheCache_ ? drawHereWhileQuick(asideSamples_) : asideSamples_;
    if (!rest.empty()) warmUpAside(rest);
    asideSamples_.clear();
    overlayMaterials_.clear();
}

// Where the driver keeps no cache on disk, this context compiles them all again, and the helpers
// are not called in again.
void Renderer::warmUpAside(std::span<const WarmUpSample> samples) {
    glFinish();  // the textures uploaded for them are whole before other contexts read them
    for (auto& [variant, program] : helpers_->run(samples))
        programs_.try_emplace(variant, std::move(program));
    builtPrograms_ = true;
    const auto start = std::chrono::steady_clock::now();
    for (const WarmUpSample& sample : samples) drawHere(sample);
    if (std::chrono::steady_clock::now() - start >= compiledAnew * samples.size()) helpers_.reset();
}

// Until the driver has to compile one anew. Gives those not yet drawn.
std::span<const WarmUpSample> Renderer::drawHereWhileQuick(std::span<const WarmUpSample> samples) {
    while (!samples.empty()) {
        const auto start = std::chrono::steady_clock::now();
        drawHere(samples.front());
        samples = samples.subspan(1);
        if (std::chrono::steady_clock::now() - start >= compiledAnew) break;
    }
    return samples;
}

// A software driver's compiler holds some 7 MiB of its own tables after a batch of new programs,
// which are let go: the next batch makes them again, for 15 to 20 ms of work.
void Renderer::endWarmUp(bool allWarm) {
    warmUpGathered();
    if (!allWarm || !std::exchange(builtPrograms_, false)) return;
    // The compiler's tables, and what it built the programs with, go back to the system.
    glReleaseShaderCompiler();
    returnFreedMemory();
}

void Renderer::beginFrame(bool anisotropic, float softwareResolution, WarmUps warmUps) {
    if (filtering_.anisotropy) filtering_.anisotropy = anisotropic ? hardwareAnisotropy : 1;
    warmUpsLeft_ = warmUps == WarmUps::few ? warmUpsPerFrame : std::numeric_limits<int>::max();
    warmsAside_ =
        helpers_ && (warmUps == WarmUps::allAside || warmUps == WarmUps::allAsideEvenIfCached);
    asksTheCache_ = warmUps == WarmUps::allAside;
    meshes_.dropOrphans();
    textures_.dropOrphans();
    chooseResolution(inSoftware_ ? softwareResolution : 1);
    enlargesIntoWindow_ = reduced_ && windowShowsScreen();
}

// The warm-up's specks do not count.
void Renderer::clearScreen() {
    counts_ = {};
    camerasScreen().bind();
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::chooseResolution(float share) {
    const glm::ivec2 size = glm::round(window_.screenSize() * share);
    if (share >= 1)
        reduced_.reset();
    else if (!reduced_ || reduced_->canvas.size() != size)
        reduced_.emplace(size);
}

void Renderer::draw(const Pass& pass, const DrawQueue& queue) {
    if (!pass.target) shownInWindow_ = false;
    const Canvas& canvas = pass.target ? textures_.of(pass.target).canvas() : camerasScreen();
    canvas.bind();
    const Rect area =
        pass.target ? pass.area : pass.area.scaled(Vec2(canvas.size()) / window_.screenSize());
    PassUniforms uniforms = PassUniforms::of(pass);
    setUp(inSoftware_ ? withGuardBand(area, uniforms) : area, uniforms, queue.scratch());
    picked_.refill(queue.picked());
    clear(area, pass.clearColor);
    coverArea(glScissor, area);
    glEnable(GL_SCISSOR_TEST);
    for (const Draw& draw : queue.draws()) {
        const bool showsItsOwnTarget = pass.target && draw.material->texture == pass.target;
        if (!showsItsOwnTarget) submit(draw, spotReaches(draw, pass));
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::draw(const OverlayList& overlay) {
    const Vec2 size = window_.screenSize();
    const Rect wholeScreen{0, 0, size.x, size.y};
    shownInWindow_ = enlargesIntoWindow_;
    if (shownInWindow_) {
        windowCopy_->show(reduced_->colors, reduced_->canvas.size(), wholeScreen, size);
        Canvas::bindWindow();
        setUp(wholeScreen, PassUniforms::forOverlay(size, true), overlay.mesh());
    } else {
        if (reduced_) reduced_->canvas.copyTo(screenCanvas());
        open(drawnScreen(), wholeScreen, PassUniforms::forOverlay(size), overlay.mesh());
    }
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [style, firstIndex, indexCount] : overlay.batches()) {
        const Material material = materialOf(style);
        const Rect clip = style.clip.value_or(wholeScreen);
        coverArea(glScissor, shownInWindow_ ? clip.flippedIn(size.y) : clip);
        submit({.material = &material, .firstIndex = firstIndex, .indexCount = indexCount}, false);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::present() {
    if (!shownInWindow_) showFinishedScreen();
    window_.swap();
    ++frame_;
}

Image Renderer::read(const SharedTexture& target) {
    if (target) return textures_.of(target).canvas().read();
    Image picture =
        shownInWindow_ ? Canvas::readWindow(window_.screenSize()) : finishedScreen().read();
    for (Pixel& pixel : std::span(picture.data(), picture.width() * picture.height()))
        pixel.a = 255;
    return picture;
}

void Renderer::dropCopies() {
    meshes_ = {};
    textures_.dropAllBut([](const TextureCopy& copy) { return copy.holdsThePixels(); });
    if (inSoftware_) recycleBatches();
}

// The last frame, its warm-up included, used its programs while frame_ was one less. The warm-up
// builds the others again once a draw needs them.
void Renderer::dropIdlePrograms() {
    const int lastFrame = frame_ - 1;
    std::erase_if(programs_, [&](const auto& entry) { return entry.second.lastFrame < lastFrame; });
    std::erase_if(warm_, [&](const auto& warm) { return !programs_.contains(warm.variant); });
}

// Clears a single pixel of the screen, which the next frame clears anyway.
void Renderer::recycleBatches() {
    glFinish();
    camerasScreen().bind();
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    for (int batch = 0; batch < batchesToRecycle; ++batch) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::open(const Canvas& canvas, Rect area, const PassUniforms& uniforms,
                    const Mesh& scratch) {
    canvas.bind();
    setUp(area, uniforms, scratch);
}

void Renderer::setUp(Rect area, const PassUniforms& uniforms, const Mesh& scratch) {
    coverArea(glViewport, area);
    glBindBufferBase(GL_UNIFORM_BUFFER, passBlockBinding, passBlock_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    scratch_.refill(scratch);
}

void Renderer::submit(const Draw& draw, bool spotIsOn) {
    const Variant variant = Variant::of(draw, spotIsOn);
    const auto [entry, built] = programs_.try_emplace(variant, variant);
    builtPrograms_ |= built;
    UsedProgram& used = entry->second;
    used.lastFrame = frame_;
    used.program->use(draw);
    bindTextures(draw);
    setBlending(draw.blending());
    setDepth(draw);
    setFaces(draw);
    const MeshCopy& mesh = draw.mesh ? meshes_.of(*draw.mesh) : scratch_;
    drawInPortions(mesh, draw);

    ++counts_.drawCalls;
    if (!draw.lines) counts_.triangles += static_cast<int>(draw.indexCount / 3);
}

// A software renderer prepares triangles on this thread and fills them on others, but only starts
// filling at a flush. Regular flushes let the two kinds of work overlap.
void Renderer::drawInPortions(const MeshCopy& mesh, const Draw& draw) {
    const GLenum primitive = draw.lines ? GL_LINES : GL_TRIANGLES;
    const IndexStream* picked = draw.picked ? &picked_ : nullptr;
    if (!inSoftware_) return mesh.draw(primitive, draw.firstIndex, draw.indexCount, picked);
    for (std::size_t done = 0; done < draw.indexCount; done += indicesPerPortion) {
        const std::size_t count = std::min(draw.indexCount - done, indicesPerPortion);
        mesh.draw(primitive, draw.firstIndex + done, count, picked);
        unflushedIndices_ += count;
        if (unflushedIndices_ >= indicesPerPortion) flush();
    }
    // What comes before all else is filled while the rest is handed over.
    if (draw.drawnFirst) flush();
}

void Renderer::flush() {
    glFlush();
    unflushedIndices_ = 0;
}

void Renderer::bindTextures(const Draw& draw) {
    const DrawnTextures textures = texturesOf(draw);
    for (const TextureUnit unit : {pictureUnit, normalsUnit, detailUnit})
        if (textures[unit]) bindTexture(unit, textures[unit]);
}

void Renderer::bindTexture(TextureUnit unit, const SharedTexture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    textures_.of(texture).bind(filtering_);
}

// In software a reduced picture is enlarged straight into the window where it shows the screen
// pixel for pixel, and the interface drawn over it there, sharp: a copy of the whole screen more
// would be a pass of its own, which waits for the last pixel of the one before.
bool Renderer::windowShowsScreen() const {
    return inSoftware_ && window_.surfaceSize() == window_.screenSize();
}

// In software nothing is multisampled, so the finished screen is the plain picture whose colours
// the window's copy reads.
void Renderer::showFinishedScreen() {
    const Rect area = window_.screenArea();
    const Canvas& finished = finishedScreen();
    if (!inSoftware_) return finished.copyToWindow(area, area.size() == window_.surfaceSize());
    windowCopy_->show(screen_->colors, finished.size(), area, window_.surfaceSize());
}

const Canvas& Renderer::finishedScreen() {
    if (multisampled_) multisampled_->copyTo(screenCanvas());
    return screenCanvas();
}

// Made when first needed: on low in software, where the window shows the screen pixel for pixel,
// it never is.
const Canvas& Renderer::screenCanvas() {
    if (!screen_) screen_.emplace(window_.screenSize());
    return screen_->canvas;
}

}  // namespace engine::gl
