// A mesh in the graphics card's memory.
#pragma once

#include "engine/geometry/mesh.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

class MeshCopy {
public:
    MeshCopy();
    explicit MeshCopy(const Mesh& mesh);

    // For a mesh that is new in every frame. The room only grows, so it is seldom allocated.
    void refill(const Mesh& mesh);
    void draw(GLenum primitive, std::size_t firstIndex, std::size_t indexCount) const;

private:
    VertexArrayHandle layout_;
    BufferHandle vertices_;
    BufferHandle indices_;
    GLsizeiptr vertexRoom_ = 0;  // in bytes
    GLsizeiptr indexRoom_ = 0;
};

}  // namespace engine::gl
