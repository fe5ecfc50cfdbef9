// A mesh in the graphics card's memory.
#pragma once

#include "engine/geometry/mesh.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

class MeshCopy {
public:
    MeshCopy();
    explicit MeshCopy(const Mesh& mesh) : MeshCopy() { upload(mesh, GL_STATIC_DRAW); }

    void upload(const Mesh& mesh, GLenum usage);
    void draw(GLenum primitive, std::size_t firstIndex, std::size_t indexCount) const;

private:
    VertexArrayHandle layout_;
    BufferHandle vertices_;
    BufferHandle indices_;
};

}  // namespace engine::gl
