// A mesh in the graphics card's memory, its vertices packed into fewer bytes.
#pragma once

#include <span>

#include "engine/geometry/mesh.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

// Indices that are new in every frame, which choose some of a lasting mesh's triangles.
class IndexStream {
public:
    void refill(std::span<const std::uint32_t> indices);
    GLuint buffer() const { return buffer_; }

private:
    BufferHandle buffer_;
    GLsizeiptr room_ = 0;  // in bytes
};

class MeshCopy {
public:
    MeshCopy();
    explicit MeshCopy(const Mesh& mesh);

    // For a mesh that is new in every frame. The room only grows, so it is seldom allocated.
    void refill(const Mesh& mesh);
    // By default with its own indices, else with those of `picked`.
    void draw(GLenum primitive, std::size_t firstIndex, std::size_t indexCount,
              const IndexStream* picked = nullptr) const;

private:
    VertexArrayHandle layout_;
    BufferHandle vertices_;
    BufferHandle indices_;
    GLsizeiptr vertexRoom_ = 0;  // in bytes
    GLsizeiptr indexRoom_ = 0;
};

}  // namespace engine::gl
