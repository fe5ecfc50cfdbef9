// Draws the scene's cameras, and over them the overlay. Without a window it draws nothing, and all
// else about cameras and drawables works the same.
#pragma once

#include "engine/render/debug_drawing.h"
#include "engine/render/overlay_list.h"
#include "engine/render/pass.h"
#include "engine/service.h"

namespace engine {

class Camera;
class Window;
namespace gl {
class Renderer;
enum class WarmUps;
}  // namespace gl

class Graphics : public Service<Graphics> {
public:
    Graphics();
    ~Graphics();

    // It stays as it is when a scene is loaded: each scene sets its own.
    Atmosphere atmosphere;
    DebugDrawing debug;

    // Ignored in software, where it is too slow.
    bool anisotropicFiltering = false;

    // In software only: below 1, the cameras draw the screen at this share of its width and height,
    // and their picture is enlarged. The overlay stays sharp.
    float softwareResolution = 1;

    // The window must live until this is called with another, or with none, or the service ends.
    void showOn(Window* window);
    bool hasWindow() const { return renderer_ != nullptr; }

    // Draws a frame, which present() then shows.
    void render(const OverlayList& overlay = {});
    void present();

    // Waits until all that has been asked for is drawn, for those who time frames.
    void finish();

    // Draws one camera at once, running or not; for a camera with a target.
    void renderNow(const Camera& camera);

    // The frame last drawn, and what has been drawn into a texture. Empty without a window.
    Image screenshot() { return readBack(nullptr); }
    Image readBack(const SharedTexture& target);

    // Of the frame last drawn.
    DrawCounts counts() const;

    // The meshes and textures of which the graphics card holds a copy.
    std::size_t uploadedAssetCount() const;
    // The shader programs built and kept.
    std::size_t programCount() const;

    // Frees them all, also of assets that live on. What a camera has drawn into a texture is lost.
    void dropCopies();

    // In software, a scene's first frame has other threads compile the programs that it needs, once
    // one of them proves to be missing from the driver's cache on disk; with this, even if none is.
    bool compilesAsideEvenIfCached = false;

    // The next frame is a scene's first, which the loading screen still hides: it makes ready all
    // the programs that the scene needs, not only a few.
    void beginScene() { sceneBegins_ = true; }

    // For the next frame: a spot may soon shine. Its programs are then made ready a few in each
    // frame, and not all in the frame in which it first shines.
    void foreseeSpot() { spotForeseen_ = true; }

    // Frees the shader programs that the last frame did not use. Any that a draw needs again is
    // built again, for some 15 ms of work in software.
    void dropIdlePrograms();

private:
    gl::WarmUps warmUpsOf(const Lighting& lighting);
    void warmUpNewcomers(const Lighting& lighting);
    void draw(const Camera& camera, const Lighting& lighting, bool firstOnTarget,
              const Camera* next);
    void queueSky(const View& view);
    void queuePostponedSky(const View& view);
    void postponeLoneSky(const View& view);

    std::unique_ptr<gl::Renderer> renderer_;
    DrawQueue queue_;
    std::optional<Material> sky_;
    // What a camera that sees only the sky leaves to the next, and the view it was seen from.
    std::vector<Draw> postponedSky_;
    std::vector<std::uint32_t> postponedPicks_;  // the indices of its draws of parts in view
    std::optional<View> postponedFrom_;
    bool warmedUpForSpot_ = false;  // the last frame's spot shone
    bool foresawSpot_ = false;      // the last frame warmed the spot's programs ahead of it
    bool spotForeseen_ = false;     // asked for by foreseeSpot(), for the next frame
    bool sceneBegins_ = false;
};

inline Graphics& graphics() {
    return Graphics::current();
}
inline Atmosphere& atmosphere() {
    return graphics().atmosphere;
}
inline DebugDrawing& debugDrawing() {
    return graphics().debug;
}

}  // namespace engine
