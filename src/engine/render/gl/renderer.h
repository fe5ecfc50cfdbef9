// Turns queues of draws into pixels. It knows nothing of scenes, and nothing outside this folder
// calls OpenGL. The window's context must outlive it.
#pragma once

#include <deque>
#include <set>

#include "engine/platform/window.h"
#include "engine/render/gl/copy_cache.h"
#include "engine/render/gl/mesh_copy.h"
#include "engine/render/gl/parallel_warm_up.h"
#include "engine/render/gl/pass_uniforms.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/screen.h"
#include "engine/render/gl/specialisation.h"
#include "engine/render/gl/texture_copy.h"
#include "engine/render/gl/window_copy.h"
#include "engine/render/overlay_list.h"

namespace engine::gl {

// How many new samples a frame warms up.
enum class WarmUps {
    few,  // in the midst of play
    all,  // in a frame that stalls anyway, such as the first in which a spot shines unforeseen
    // In a scene's first frame, which the loading screen still hides: in software other threads
    // compile those that the driver's cache on disk lacks, side by side. Not in the midst of a
    // flight, where the memory that they hold at once would raise the peak.
    allAside,
    allAsideEvenIfCached,  // for tests
};

class Renderer {
public:
    explicit Renderer(Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A frame is begun, its new programs warmed up and its screen cleared, in this order.
    void beginFrame(bool anisotropic, float softwareResolution, WarmUps warmUps);
    // Whether all the samples are warm: a frame warms only a few new ones, and the next goes on.
    bool warmUp(std::span<const Draw> samples, bool spotIsOn);
    // In a frame that warms up all, the overlay's ways of drawing are warmed up with the samples.
    void warmUp(const OverlayList& overlay);
    // Once all are warm, what the driver built them with goes.
    void endWarmUp(bool allWarm);
    void clearScreen();
    void draw(const Pass& pass, const DrawQueue& queue);
    void draw(const OverlayList& overlay);
    void present();
    void finish() { glFinish(); }

    // The screen, or what has been drawn into a texture.
    Image read(const SharedTexture& target);

    DrawCounts counts() const { return counts_; }
    std::size_t assetCount() const { return meshes_.size() + textures_.size(); }
    std::size_t programCount() const { return programs_.size(); }
    // But those that hold their textures' only pixels. Also makes the driver let go of what it
    // held for the others.
    void dropCopies();

    // Those that the last frame did not use. The driver keeps some 1.1 MiB for each.
    void dropIdlePrograms();

private:
    void setUpSpeck(const Mesh& speck);
    void warmUpGathered();
    void warmUpAside(std::span<const WarmUpSample> samples);
    void drawHere(const WarmUpSample& sample);
    std::span<const WarmUpSample> drawHereWhileQuick(std::span<const WarmUpSample> samples);
    WarmUpSample asideSample(const Draw& draw, bool spotIsOn);
    void open(const Canvas& canvas, Rect area, const PassUniforms& uniforms, const Mesh& scratch);
    void setUp(Rect area, const PassUniforms& uniforms, const Mesh& scratch);
    void submit(const Draw& draw, bool spotIsOn);
    void drawInPortions(const MeshCopy& mesh, const Draw& draw);
    void flush();
    void bindTextures(const Draw& draw);
    void bindTexture(TextureUnit unit, const SharedTexture& texture);
    const Canvas& drawnScreen() { return multisampled_ ? *multisampled_ : screenCanvas(); }
    const Canvas& camerasScreen() { return reduced_ ? reduced_->canvas : drawnScreen(); }
    const Canvas& finishedScreen();
    const Canvas& screenCanvas();
    void showFinishedScreen();
    void chooseResolution(float share);
    void recycleBatches();
    bool windowShowsScreen() const;

    Window& window_;
    std::optional<Screen> screen_;
    std::optional<Screen> reduced_;
    std::optional<Canvas> multisampled_;
    std::optional<WindowCopy> windowCopy_;  // in software
    bool inSoftware_;
    Filtering filtering_;

    struct UsedProgram {
        explicit UsedProgram(const Variant& variant)
            : program(std::make_unique<Program>(variant)) {}
        explicit UsedProgram(std::unique_ptr<Program> built) : program(std::move(built)) {}

        std::unique_ptr<Program> program;
        int lastFrame = 0;
    };

    std::map<Variant, UsedProgram> programs_;
    std::set<Specialisation> warm_;
    int warmUpsLeft_ = 0;                    // in this frame
    std::optional<ParallelWarmUp> helpers_;  // in software
    bool warmsAside_ = false;                // in this frame
    bool asksTheCache_ = false;              // in this frame
    std::vector<WarmUpSample> asideSamples_;
    std::deque<Material> overlayMaterials_;  // of the samples, which point to them
    bool builtPrograms_ = false;             // since the compiler last let go of its tables
    CopyCache<const Mesh, MeshCopy> meshes_;
    CopyCache<Texture, TextureCopy> textures_;
    MeshCopy scratch_;
    IndexStream picked_;  // of the pass being drawn
    BufferHandle passBlock_;
    DrawCounts counts_;
    std::size_t unflushedIndices_ = 0;
    int frame_ = 0;                    // of those presented
    bool enlargesIntoWindow_ = false;  // and draws the overlay there, in this frame
    bool shownInWindow_ = false;       // the last picture of the screen
};

}  // namespace engine::gl
