#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/gfx/gpu.h"

namespace corvane {

/// Vertices, indices or a uniform block on the GPU.
class GpuBuffer {
 public:
  enum class Usage { Static, Dynamic };

  explicit GpuBuffer(Usage usage = Usage::Static) : usage_(usage) {}

  /// False until the first upload and after the context is lost: upload (again) then.
  bool Ready() const { return static_cast<bool>(buffer_); }
  /// Replaces the content, of any size. Vertex arrays that use the buffer go on using it.
  void Upload(Gpu& gpu, std::span<const std::byte> bytes);
  /// The same for an array or vector of plain records.
  template <typename Records>
  void UploadAll(Gpu& gpu, const Records& records) {
    Upload(gpu, std::as_bytes(std::span(records)));
  }
  /// Makes this ready buffer the uniform block of the following draws.
  void BindAsUniformBlock() const;

 private:
  friend class GpuVertexArray;

  GlObject buffer_;
  Usage usage_;
};

/// One input of a vertex shader. Every type arrives there as floats.
struct VertexAttribute {
  /// `UnitByte` maps 0..255 to 0..1; `Byte` keeps the number.
  enum class Type { Float, UnitByte, Byte };

  unsigned location;
  int components;
  Type type;
  std::size_t offset;
};

/// Which buffers feed which inputs:
///
///     if (array.Bind(gpu)) {
///       array.AttachVertices(vertices, sizeof(Vertex), {{0, 2, Type::Float, offsetof(Vertex,
///       at)}}); array.AttachIndices(indices);
///     }
class GpuVertexArray {
 public:
  /// Binds it for the following draws. True when it is new, and wants its buffers attached.
  [[nodiscard]] bool Bind(Gpu& gpu);
  /// Each attaches a ready buffer to this array, which must be bound.
  void AttachVertices(const GpuBuffer& buffer, std::size_t stride,
                      std::initializer_list<VertexAttribute> attributes);
  void AttachIndices(const GpuBuffer& buffer);

 private:
  GlObject array_;
};

}  // namespace corvane
