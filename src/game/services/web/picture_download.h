// Fetches a picture from a server and decodes it, neither of which holds up a frame.
#pragma once

#include "engine/background.h"
#include "engine/render/texture.h"
#include "game/services/web/web.h"

namespace game {

// None unless the bytes are a PNG or a JPEG of a sane size. Slow: for the background.
SharedTexture textureFromOutside(std::string_view bytes);

class PictureDownload {
public:
    explicit PictureDownload(std::string url);

    // Asking moves it on.
    bool isDone();

    // Once it is done: why there is no picture, or nothing.
    std::string error() const;
    const std::string& bytes() const { return download_.answer().body; }
    const SharedTexture& texture() const { return decoding_->result(); }

private:
    Download download_;
    std::optional<Background<SharedTexture>> decoding_;
};

}  // namespace game
