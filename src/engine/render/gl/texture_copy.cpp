#include "engine/render/gl/texture_copy.h"

#include <utility>

#include <GLES2/gl2ext.h>

namespace engine::gl {
namespace {

GLint shrinkingFilter(Sampling sampling, Filtering filtering) {
    if (!sampling.mipmaps) return sampling.smooth ? GL_LINEAR : GL_NEAREST;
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

}  // namespace

void TextureCopy::bind(Filtering filtering) {
    // Knowing the filter first, the driver makes room for the mipmaps at once.
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (std::exchange(filtering_, filtering) != filtering) apply(original_.sampling(), filtering);
    refresh();
    if (std::exchange(mipmapsStale_, false) && original_.sampling().mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

const Canvas& TextureCopy::canvas() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    refresh();
    if (!canvas_) canvas_.emplace(original_.size(), 0, texture_);
    mipmapsStale_ = true;
    return *canvas_;
}

void TextureCopy::refresh() {
    if (revision_ == original_.revision()) return;
    canvas_.reset();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, original_.width(), original_.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, original_.image().data());
    revision_ = original_.revision();
    mipmapsStale_ = true;
    if (original_.isLeftToRenderer()) {
        original_.takePixels();
        holdsThePixels_ = true;
    }
}

void TextureCopy::giveBackPixels() {
    if (!std::exchange(holdsThePixels_, false)) return;
    original_.giveBack(canvas().read());
    revision_ = original_.revision();
}

}  // namespace engine::gl
