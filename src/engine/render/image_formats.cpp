#include <memory>
#include <mutex>

#include <SDL_image.h>

#include "engine/render/image.h"

namespace engine {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using OwnedStream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

OwnedSurface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

OwnedStream streamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// The library would start its codecs on first use, which is not safe from two threads.
void startCodecs() {
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

// SDL keeps each thread's last error, and frees it only on the threads that it started itself.
// Pictures are also decoded on ours, so each of them gives that back when it ends.
struct ThreadErrorRelease {
    ~ThreadErrorRelease() { SDL_TLSCleanup(); }
};

void releaseErrorAtThreadEnd() {
    thread_local const ThreadErrorRelease release;
}

std::optional<Image> imageOf(const OwnedSurface& surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    const OwnedSurface rgba =
        own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.data(), rgba->w * int{sizeof(Pixel)});
    image.bleedColors();
    return image;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    startCodecs();
    releaseErrorAtThreadEnd();
    const OwnedStream stream = streamOf(bytes);
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get())) return imageOf(own(IMG_LoadPNG_RW(stream.get())));
    if (IMG_isJPG(stream.get())) return imageOf(own(IMG_LoadJPG_RW(stream.get())));
    return std::nullopt;
}

std::optional<Image> Image::fromSvg(std::string_view svg, int width, int height) {
    releaseErrorAtThreadEnd();
    const OwnedStream stream = streamOf(svg);
    if (!stream) return std::nullopt;
    return imageOf(own(IMG_LoadSizedSVG_RW(stream.get(), width, height)));
}

bool Image::writePng(const std::string& path) const {
    startCodecs();
    releaseErrorAtThreadEnd();
    const OwnedSurface surface = own(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(data()), width_, height_, 32,
                                           width_ * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
