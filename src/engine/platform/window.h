// The window and its OpenGL ES 3 context. The game's screen has a fixed size; a window of another
// size shows it scaled, with its shape kept, between black bars.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/rect.h"

struct SDL_Window;

namespace engine {

class Image;

struct WindowDefinition {
    std::string title;
    int screenWidth = 1280;
    int screenHeight = 720;
    glm::ivec2 windowSize{0};  // at first; none: the screen's
    bool fullscreen = false;
    bool offscreen = false;      // never shown, and needs no display
    bool waitForDisplay = true;  // for its next refresh, before each frame is shown
};

// There is no display, or it cannot do OpenGL ES 3. The message is one line, meant for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest rectangle of the screen's shape that fits in the middle of the window.
Rect fitScreen(Vec2 screenSize, Vec2 windowSize);

class SharedContext;

class Window {
public:
    // Throws WindowError.
    explicit Window(const WindowDefinition& definition);

    Vec2 screenSize() const { return screenSize_; }

    // Where the screen is shown, in pixels of the window's surface.
    Rect screenArea() const { return fitScreen(screenSize_, surfaceSize()); }
    Vec2 surfaceSize() const;

    // Both give screen pixels from the top left: of a point in the window's coordinates, as the
    // mouse has them, and of one in fractions of the window, as fingers have them.
    Vec2 toScreen(Vec2 windowPoint) const;
    Vec2 fractionToScreen(Vec2 fraction) const { return toScreen(fraction * size()); }

    // What the desktop shows for the window, as in its task bar.
    void setIcon(const Image& picture);

    // Shows what has been drawn.
    void swap();

    // For a window that is only watched: one whose events nobody takes is thought to have hung.
    void discardEvents();

    // A context for another thread that shares this one's objects, or none where the platform
    // offers none. Made on this window's thread, whose context stays current.
    std::unique_ptr<SharedContext> shareContext();

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        ~VideoSystem();
    };

    Vec2 size() const;

    Vec2 screenSize_;
    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

// Takes its place on the thread that draws with it, and lets go before that thread ends, which must
// not be the window's own. Its hidden window has the same kind of pixels as the one whose context
// it shares.
class SharedContext {
public:
    SharedContext(SDL_Window* window, void* context);
    ~SharedContext();
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;

    void takeOnThisThread();
    void letGo();

private:
    SDL_Window* window_;
    void* context_;
};

}  // namespace engine
