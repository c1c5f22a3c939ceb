/*
 * Creates GL buffers and vertex arrays on first use, fills the buffers and records how they feed a
 * shader's inputs. A buffer must be uploaded before it is attached or bound as a uniform block,
 * and an array must be bound before anything is attached to it. Both become empty when the context
 * goes, and the same calls then make them again.
 */
#include "engine/gfx/gpu_buffer.h"

#include <GLES3/gl3.h>

#include <cassert>

namespace corvane {

void GpuBuffer::Upload(Gpu& gpu, std::span<const std::byte> bytes) {
  if (!buffer_) buffer_ = GlObject(gpu, GlObject::Kind::Buffer);
  // This binding point belongs to no vertex array, so an upload never disturbs the bound one.
  glBindBuffer(GL_COPY_WRITE_BUFFER, buffer_.Name());
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
               usage_ == Usage::Static ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
}

void GpuBuffer::BindAsUniformBlock() const {
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_.Name());
}

bool GpuVertexArray::Bind(Gpu& gpu) {
  // Noted before the array is made, since `array_` is no longer empty afterwards.
  const bool isNew = !array_;
  if (isNew) array_ = GlObject(gpu, GlObject::Kind::VertexArray);
  glBindVertexArray(array_.Name());
  return isNew;
}

void GpuVertexArray::AttachVertices(const GpuBuffer& buffer, std::size_t stride,
                                    std::initializer_list<VertexAttribute> attributes) {
  using Type = VertexAttribute::Type;
  assert(array_ && buffer.Ready());
  // glVertexAttribPointer records whichever buffer is bound here, so this must come before the
  // loop.
  glBindBuffer(GL_ARRAY_BUFFER, buffer.buffer_.Name());
  for (const VertexAttribute& attribute : attributes) {
    glEnableVertexAttribArray(attribute.location);
    glVertexAttribPointer(attribute.location, attribute.components,
                          attribute.type == Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          attribute.type == Type::UnitByte ? GL_TRUE : GL_FALSE,
                          static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

void GpuVertexArray::AttachIndices(const GpuBuffer& buffer) {
  assert(array_ && buffer.Ready());
  // The bound vertex array itself remembers this binding, so it holds for later draws without
  // being repeated.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.buffer_.Name());
}

}  // namespace corvane
