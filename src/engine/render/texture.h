// A picture that can be drawn with. It lives in ordinary memory, so it can be made on any thread
// and without a screen; the renderer copies it when it first needs it and again after each change,
// and drops its copy when the texture dies.
#pragma once

#include <memory>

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
        : image_(std::move(image)), sampling_(sampling) {}

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    Vec2 size() const { return image_.size(); }
    Sampling sampling() const { return sampling_; }

    // What a camera draws into the texture does not show here.
    const Image& image() const { return image_; }

    // For a change that is made before the next frame is drawn.
    Image& edit() {
        ++revision_;
        return image_;
    }
    int revision() const { return revision_; }

private:
    Image image_;
    Sampling sampling_;
    int revision_ = 0;
};

using SharedTexture = std::shared_ptr<Texture>;

inline SharedTexture share(Image image, Sampling sampling = {}) {
    return std::make_shared<Texture>(std::move(image), sampling);
}

}  // namespace engine
