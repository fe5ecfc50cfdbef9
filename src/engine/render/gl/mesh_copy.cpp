#include "engine/render/gl/mesh_copy.h"

#include <cstddef>

namespace engine::gl {
namespace {

const void* atByte(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

void describeField(GLuint location, GLint floatCount, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floatCount, GL_FLOAT, GL_FALSE, sizeof(Vertex), atByte(offset));
}

template <class Element>
void fill(GLenum slot, GLuint buffer, const std::vector<Element>& elements, GLenum usage) {
    glBindBuffer(slot, buffer);
    glBufferData(slot, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(),
                 usage);
}

}  // namespace

MeshCopy::MeshCopy() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    describeField(0, 3, offsetof(Vertex, position));
    describeField(1, 3, offsetof(Vertex, normal));
    describeField(2, 2, offsetof(Vertex, uv));
    describeField(3, 4, offsetof(Vertex, color));
}

void MeshCopy::upload(const Mesh& mesh, GLenum usage) {
    glBindVertexArray(layout_);
    fill(GL_ARRAY_BUFFER, vertices_, mesh.vertices, usage);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices_, mesh.indices, usage);
}

void MeshCopy::draw(GLenum primitive, std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout_);
    glDrawElements(primitive, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   atByte(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine::gl
