#include "engine/render/gl/texture_copy.h"

#include <utility>

#include <GLES2/gl2ext.h>

namespace engine::gl {
namespace {

void apply(Sampling sampling) {
    const GLint edge = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
}

}  // namespace

void TextureCopy::bind(float anisotropy) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (revision_ != original_.revision()) upload();
    if (!original_.sampling().mipmaps) return;
    if (std::exchange(mipmapsStale_, false)) glGenerateMipmap(GL_TEXTURE_2D);
    if (std::exchange(anisotropy_, anisotropy) != anisotropy)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

const Canvas& TextureCopy::canvas() {
    if (revision_ != original_.revision()) bind(anisotropy_);
    if (!canvas_) canvas_.emplace(original_.size(), 0, texture_);
    mipmapsStale_ = true;
    return *canvas_;
}

void TextureCopy::upload() {
    canvas_.reset();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, original_.width(), original_.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, original_.image().data());
    apply(original_.sampling());
    revision_ = original_.revision();
    mipmapsStale_ = true;
}

}  // namespace engine::gl
