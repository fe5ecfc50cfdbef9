#include "engine/render/gl/mesh_copy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>

#include "engine/fault.h"

namespace engine::gl {
namespace {

// A vertex as the renderer keeps it: 28 bytes instead of 48. A normal keeps ten bits for each axis,
// and a colour eight for each channel, which moves a pixel on the screen by a few levels at most.
struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;
};

// Rounds to the nearest whole number, away from zero at a half: in line, where a call into the
// maths library for each channel of each vertex made in a frame cost more than the rest of the
// packing.
std::int32_t nearest(float value) {
    return static_cast<std::int32_t>(value + std::copysign(0.5f, value));
}

std::uint32_t packedNormal(Vec3 normal) {
    constexpr float largest = 511;  // of a signed ten-bit integer
    std::uint32_t packed = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const std::int32_t level = nearest(std::clamp(normal[axis], -1.0f, 1.0f) * largest);
        packed |= (static_cast<std::uint32_t>(level) & 0x3ff) << (10 * axis);
    }
    return packed;
}

std::uint8_t packedChannel(float value) {
    return static_cast<std::uint8_t>(nearest(std::clamp(value, 0.0f, 1.0f) * 255));
}

PackedVertex packed(const Vertex& vertex) {
    const Color& color = vertex.color;
    return {vertex.position,
            packedNormal(vertex.normal),
            vertex.uv,
            {packedChannel(color.r), packedChannel(color.g), packedChannel(color.b),
             packedChannel(color.a)}};
}

const void* atByte(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

void describeField(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    const GLboolean normalised = type == GL_FLOAT ? GL_FALSE : GL_TRUE;
    glVertexAttribPointer(location, count, type, normalised, sizeof(PackedVertex), atByte(offset));
}

// Maps that many bytes of a buffer for writing. A buffer that is written in every frame is given
// some room to spare, so that it is seldom allocated.
void* room(GLenum slot, GLuint buffer, GLsizeiptr size, GLsizeiptr& kept, GLenum usage) {
    glBindBuffer(slot, buffer);
    if (size > kept) {
        kept = usage == GL_STREAM_DRAW ? size + size / 4 : size;
        glBufferData(slot, kept, nullptr, usage);
    }
    void* target = glMapBufferRange(slot, 0, size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    require(target != nullptr, "there is no room for a mesh's triangles");
    return target;
}

void write(std::span<const Vertex> vertices, GLuint buffer, GLsizeiptr& kept, GLenum usage) {
    if (vertices.empty()) return;
    auto* target = static_cast<PackedVertex*>(
        room(GL_ARRAY_BUFFER, buffer, std::ssize(vertices) * sizeof(PackedVertex), kept, usage));
    std::ranges::transform(vertices, target, packed);
    glUnmapBuffer(GL_ARRAY_BUFFER);
}

void write(std::span<const std::uint32_t> indices, GLuint buffer, GLsizeiptr& kept, GLenum usage) {
    if (indices.empty()) return;
    const std::span<const std::byte> bytes = std::as_bytes(indices);
    std::memcpy(room(GL_ELEMENT_ARRAY_BUFFER, buffer, std::ssize(bytes), kept, usage), bytes.data(),
                bytes.size());
    glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
}

}  // namespace

MeshCopy::MeshCopy() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    describeField(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
    describeField(1, 4, GL_INT_2_10_10_10_REV, offsetof(PackedVertex, normal));
    describeField(2, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    describeField(3, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
}

MeshCopy::MeshCopy(const Mesh& mesh) : MeshCopy() {
    write(mesh.vertices, vertices_, vertexRoom_, GL_STATIC_DRAW);
    write(mesh.indices, indices_, indexRoom_, GL_STATIC_DRAW);
}

void MeshCopy::refill(const Mesh& mesh) {
    glBindVertexArray(layout_);
    write(mesh.vertices, vertices_, vertexRoom_, GL_STREAM_DRAW);
    write(mesh.indices, indices_, indexRoom_, GL_STREAM_DRAW);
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
    write(indices, buffer_, room_, GL_STREAM_DRAW);
}

}  // namespace engine::gl
