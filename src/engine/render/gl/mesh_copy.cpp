#include "engine/render/gl/mesh_copy.h"

#include <cstddef>
#include <cstring>
#include <span>

#include "engine/fault.h"

namespace engine::gl {
namespace {

const void* atByte(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

void describeField(GLuint location, GLint floatCount, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floatCount, GL_FLOAT, GL_FALSE, sizeof(Vertex), atByte(offset));
}

void fill(GLenum slot, GLuint buffer, std::span<const std::byte> bytes) {
    glBindBuffer(slot, buffer);
    glBufferData(slot, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
}

void overwrite(GLenum slot, GLuint buffer, std::span<const std::byte> bytes, GLsizeiptr& room) {
    if (bytes.empty()) return;
    const GLsizeiptr size = std::ssize(bytes);
    glBindBuffer(slot, buffer);
    if (size > room) {
        room = size + size / 4;
        glBufferData(slot, room, nullptr, GL_STREAM_DRAW);
    }
    void* target = glMapBufferRange(slot, 0, size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    require(target != nullptr, "there is no room for a frame's triangles");
    std::memcpy(target, bytes.data(), bytes.size());
    glUnmapBuffer(slot);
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

MeshCopy::MeshCopy(const Mesh& mesh) : MeshCopy() {
    fill(GL_ARRAY_BUFFER, vertices_, std::as_bytes(std::span(mesh.vertices)));
    fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::as_bytes(std::span(mesh.indices)));
}

void MeshCopy::refill(const Mesh& mesh) {
    glBindVertexArray(layout_);
    overwrite(GL_ARRAY_BUFFER, vertices_, std::as_bytes(std::span(mesh.vertices)), vertexRoom_);
    overwrite(GL_ELEMENT_ARRAY_BUFFER, indices_, std::as_bytes(std::span(mesh.indices)),
              indexRoom_);
}

// The element buffer belongs to the vertex array, so a borrowed one is given back at once.
void MeshCopy::draw(GLenum primitive, std::size_t firstIndex, std::size_t indexCount,
                    const IndexStream* picked) const {
    glBindVertexArray(layout_);
    if (picked) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, picked->buffer());
    glDrawElements(primitive, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   atByte(firstIndex * sizeof(std::uint32_t)));
    if (picked) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

// With no vertex array bound, so that none of them takes these indices for its own.
void IndexStream::refill(std::span<const std::uint32_t> indices) {
    glBindVertexArray(0);
    overwrite(GL_ELEMENT_ARRAY_BUFFER, buffer_, std::as_bytes(indices), room_);
}

}  // namespace engine::gl
