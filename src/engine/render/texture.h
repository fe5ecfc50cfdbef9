// A picture that can be drawn with. It lives in ordinary memory, so it can be made on any thread
// and without a screen; the renderer copies it when it first needs it and again after each change,
// and drops its copy when the texture dies.
#pragma once

#include <memory>
#include <utility>

#include "engine/render/image.h"

namespace engine {

struct Sampling {
    bool repeats = true;  // otherwise the edge continues
    bool mipmaps = true;  // smaller copies, for a picture that is shown shrunk
    bool smooth = true;   // otherwise pixels show as squares
};

class Texture {
public:
    explicit Texture(Image image, Sampling sampling = {})
        : image_(std::move(image)), size_(image_.size()), sampling_(sampling) {}

    int width() const { return static_cast<int>(size_.x); }
    int height() const { return static_cast<int>(size_.y); }
    Vec2 size() const { return size_; }
    Sampling sampling() const { return sampling_; }

    // What a camera draws into the texture does not show here. Empty while the renderer holds the
    // pixels.
    const Image& image() const { return image_; }

    // For a change that is made before the next frame is drawn, which keeps the size.
    Image& edit() {
        ++revision_;
        return image_;
    }
    int revision() const { return revision_; }

    // A large picture that never changes can be left to the renderer once it is copied, which
    // saves its pixels here. The renderer then keeps its copy, and gives the pixels back when it
    // ends.
    void leaveToRenderer() { leftToRenderer_ = true; }
    bool isLeftToRenderer() const { return leftToRenderer_; }
    Image takePixels() { return std::exchange(image_, {}); }
    void giveBack(Image pixels) { image_ = std::move(pixels); }

private:
    Image image_;
    Vec2 size_;
    Sampling sampling_;
    int revision_ = 0;
    bool leftToRenderer_ = false;
};

using SharedTexture = std::shared_ptr<Texture>;

inline SharedTexture share(Image image, Sampling sampling = {}) {
    return std::make_shared<Texture>(std::move(image), sampling);
}

}  // namespace engine
