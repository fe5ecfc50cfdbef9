#include "engine/render/image_header.h"

namespace engine {
namespace {

// The signature, and the length and name of the header that must follow it.
constexpr std::string_view pngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view jpegStart = "\xff\xd8";

// Big-endian; bytes beyond the end count for nothing.
unsigned numberAt(std::string_view bytes, std::size_t start, std::size_t length) {
    unsigned number = 0;
    for (const char byte : bytes.substr(std::min(start, bytes.size()), length))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

bool startsFrame(unsigned marker) {
    return marker >= 0xffc0 && marker <= 0xffc2;  // baseline, extended or progressive
}

bool mayPrecedeFrame(unsigned marker) {
    const bool isTable = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
    const bool isNote = (marker >= 0xffe0 && marker <= 0xffef) || marker == 0xfffe;
    return isTable || isNote;
}

// Each segment is a marker and its own length. A frame goes on with precision, height and width.
std::optional<Vec2> jpegSize(std::string_view bytes) {
    std::size_t at = jpegStart.size();
    while (mayPrecedeFrame(numberAt(bytes, at, 2))) at += 2 + numberAt(bytes, at + 2, 2);
    if (!startsFrame(numberAt(bytes, at, 2))) return std::nullopt;
    return Vec2(numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2));
}

}  // namespace

std::optional<Vec2> declaredImageSize(std::string_view bytes) {
    if (bytes.starts_with(jpegStart)) return jpegSize(bytes);
    if (!bytes.starts_with(pngStart)) return std::nullopt;
    return Vec2(numberAt(bytes, pngStart.size(), 4), numberAt(bytes, pngStart.size() + 4, 4));
}

}  // namespace engine
