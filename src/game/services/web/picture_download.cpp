#include "game/services/web/picture_download.h"

#include "engine/render/image_header.h"

namespace game {
namespace {

constexpr float longestSide = 2048;
constexpr std::size_t mostBytes = 4 * 1024 * 1024;

Request pictureRequest(std::string url) {
    Request request = requestFor(std::move(url));
    request.mostBytes = mostBytes;
    return request;
}

}  // namespace

SharedTexture textureFromOutside(std::string_view bytes) {
    const std::optional<Vec2> size = declaredImageSize(bytes);
    if (!size || std::max(size->x, size->y) > longestSide) return nullptr;
    std::optional<Image> image = Image::decode(bytes);
    return image ? share(std::move(*image), {.repeats = false, .mipmaps = false}) : nullptr;
}

PictureDownload::PictureDownload(std::string url) : download_(pictureRequest(std::move(url))) {}

bool PictureDownload::isDone() {
    if (!download_.isDone()) return false;
    if (!decoding_)
        decoding_.emplace([&received = bytes()] { return textureFromOutside(received); });
    return decoding_->isDone();
}

std::string PictureDownload::error() const {
    if (download_.answer().failed()) return download_.answer().error;
    if (tellsOfServerError(bytes())) return "Serverside system error!";
    if (bytes().empty()) return "Empty result!";
    return texture() ? "" : "Not a usable picture!";
}

}  // namespace game
