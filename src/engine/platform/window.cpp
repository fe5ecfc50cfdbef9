#include "engine/platform/window.h"

#include <cstdlib>
#include <string>
#include <thread>

#include <SDL.h>

#include "engine/platform/system.h"
#include "engine/render/image.h"

namespace engine {
namespace {

constexpr const char* offscreenDriver = "offscreen";

template <class Result>
Result* needingOpenGl(Result* result) {
    if (!result) throw WindowError(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    return result;
}

// Without a display SDL quietly falls back on a driver that shows nothing.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    return !askedFor && (driver == offscreenDriver || driver == "dummy");
}

// Mesa's software renderer fills pixels on as many threads as there are cores, which then take
// turns on them with the game's own thread, the one that hands it the triangles. Given a core
// fewer, it leaves that one to the game, and a frame takes up to a tenth less. A value set
// from outside stands.
void leaveACoreToTheGame() {
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores > 1) setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
}

SDL_Window* openWindow(const WindowDefinition& definition) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The cameras draw into pictures of their own, and a software driver shows the last one in the
    // window quicker where the window has no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (definition.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (definition.offscreen) flags |= SDL_WINDOW_HIDDEN;
    const glm::ivec2 screen{definition.screenWidth, definition.screenHeight};
    const glm::ivec2 size = definition.windowSize.x > 0 ? definition.windowSize : screen;
    const SDL_Rect windowed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
    // Without a window manager nothing makes a window fill the display but its own size, though SDL
    // takes it as the display's from the start.
    SDL_Rect display;
    const bool fills = definition.fullscreen && SDL_GetDisplayBounds(0, &display) == 0;
    const SDL_Rect area = fills ? display : windowed;
    return SDL_CreateWindow(definition.title.c_str(), area.x, area.y, area.w, area.h, flags);
}

}  // namespace

Rect fitScreen(Vec2 screenSize, Vec2 windowSize) {
    const Vec2 room = windowSize / screenSize;
    const Vec2 shown = glm::round(screenSize * std::min(room.x, room.y));
    const Vec2 margin = glm::floor((windowSize - shown) / 2.0f);
    return {margin.x, margin.y, shown.x, shown.y};
}

Window::VideoSystem::VideoSystem(bool offscreen) {
    const SilencedErrors silenced;  // Each kind of display that is tried in vain may complain.
    leaveACoreToTheGame();
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreenDriver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(std::string("there is no display: ") + SDL_GetError());
    if (fellBackOnNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("there is no display to open a window on");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowDefinition& definition)
    : screenSize_(definition.screenWidth, definition.screenHeight),
      video_(definition.offscreen),
      window_(needingOpenGl(openWindow(definition)), SDL_DestroyWindow),
      context_(needingOpenGl(SDL_GL_CreateContext(window_.get())), SDL_GL_DeleteContext) {
    SDL_GL_SetSwapInterval(definition.waitForDisplay && !definition.offscreen ? 1 : 0);
}

Vec2 Window::surfaceSize() const {
    glm::ivec2 surface;
    SDL_GL_GetDrawableSize(window_.get(), &surface.x, &surface.y);
    return surface;
}

Vec2 Window::toScreen(Vec2 windowPoint) const {
    const Rect area = fitScreen(screenSize_, size());
    return area.empty() ? Vec2(0) : (windowPoint - area.origin()) / area.size() * screenSize_;
}

void Window::setIcon(const Image& picture) {
    // SDL copies the pixels, which it only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(picture.data()), picture.width(), picture.height(), 32,
        picture.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::swap() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::discardEvents() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

std::unique_ptr<SharedContext> Window::shareContext() {
    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    SDL_Window* hidden = SDL_CreateWindow("", 0, 0, 1, 1, flags);
    if (!hidden) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    void* context = SDL_GL_CreateContext(hidden);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window_.get(), context_.get());  // the new one took its place
    if (context) return std::make_unique<SharedContext>(hidden, context);
    SDL_DestroyWindow(hidden);
    return nullptr;
}

SharedContext::SharedContext(SDL_Window* window, void* context)
    : window_(window), context_(context) {}

SharedContext::~SharedContext() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void SharedContext::takeOnThisThread() {
    SDL_GL_MakeCurrent(window_, context_);
}

// SDL frees what it keeps for each of its own threads when the thread ends, but not for others.
void SharedContext::letGo() {
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_TLSCleanup();
}

Vec2 Window::size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps tables for as long as it is loaded. Unloading it would make them look
// like leaks, so under the sanitizer every library stays.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
