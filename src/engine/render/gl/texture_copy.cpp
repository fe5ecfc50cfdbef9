/*
 * Keeps an OpenGL copy of a texture in step with its original. Binding it for sampling and asking
 * for its canvas both go through refresh, which uploads only when the revision differs. Uploads
 * and canvas requests mark the mipmaps stale, and the next bind rebuilds them. A copy may also
 * take over the pixels of its original, until they are read back.
 */
#include "engine/render/gl/texture_copy.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <GLES2/gl2ext.h>

#include "engine/render/gl/driver.h"

namespace engine::gl {
namespace {

// Rows of pixels turned into the window's order at a time, so that a large picture is never held
// twice.
constexpr int rowsAtOnce = 64;

GLint shrinkingFilter(Sampling sampling, Filtering filtering) {
    if (!sampling.mipmaps) return sampling.smooth ? GL_LINEAR : GL_NEAREST;
    // This comes before the look at smooth, so an unsmooth texture with mipmaps is blended too
    // when shrunk.
    if (filtering.betweenMipmaps) return GL_LINEAR_MIPMAP_LINEAR;
    return sampling.smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
}

void apply(Sampling sampling, Filtering filtering) {
    const GLint edge = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling.smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkingFilter(sampling, filtering));
    if (filtering.anisotropy && sampling.mipmaps)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, *filtering.anisotropy);
}

// A picture with mipmaps is never filled by the quick path, which samples only one size.
bool inWindowOrder(const Texture& texture) {
    return !texture.sampling().mipmaps && wantsPicturesInWindowOrder();
}

void uploadInWindowOrder(const Image& image) {
    const int width = image.width(), height = image.height();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 nullptr);
    // Holds one strip, or the whole picture if that is lower: 150 rows go up as 64, 64 and 22.
    std::vector<Pixel> rows(static_cast<std::size_t>(width) * std::min(height, rowsAtOnce));
    for (int top = 0; top < height; top += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, height - top);
        const Pixel* first = image.data() + static_cast<std::size_t>(top) * width;
        std::transform(first, first + static_cast<std::size_t>(count) * width, rows.begin(),
                       [](Pixel pixel) {
                           std::swap(pixel.r, pixel.b);
                           return pixel;
                       });
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, count, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                        rows.data());
    }
}

void upload(const Texture& texture) {
    if (inWindowOrder(texture)) return uploadInWindowOrder(texture.image());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.image().data());
}

}  // namespace

void TextureCopy::bind(Filtering filtering) {
    // Knowing the filter first, the driver makes room for the mipmaps at once.
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The texture object remembers its parameters, so they are set again only when the filtering
    // differs from the last bind's.
    if (std::exchange(filtering_, filtering) != filtering) apply(original_.sampling(), filtering);
    refresh();
    if (std::exchange(mipmapsStale_, false) && original_.sampling().mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

const Canvas& TextureCopy::canvas() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    refresh();
    if (!canvas_) canvas_.emplace(original_.size(), 0, texture_);
    // Whoever asks for the canvas is taken to draw into it, so even a mere read makes the next
    // bind rebuild the mipmaps.
    mipmapsStale_ = true;
    return *canvas_;
}

void TextureCopy::refresh() {
    if (revision_ == original_.revision()) return;
    canvas_.reset();
    upload(original_);
    revision_ = original_.revision();
    mipmapsStale_ = true;
    // Only after the upload, which reads the pixels that are taken here.
    if (original_.isLeftToRenderer()) {
        original_.takePixels();
        holdsThePixels_ = true;
    }
}

void TextureCopy::giveBackPixels() {
    if (!std::exchange(holdsThePixels_, false)) return;
    original_.giveBack(canvas().read());
    // The copy already has these pixels, so it adopts the revision that the original now has, and
    // the next refresh does not upload them again.
    revision_ = original_.revision();
}

}  // namespace engine::gl
