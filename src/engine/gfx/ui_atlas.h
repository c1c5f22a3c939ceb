#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/gpu.h"

namespace corvane {

/// One texture that many small bitmaps share, so that they can be drawn in one call. It is a cache:
/// when it is full or its context is lost it starts again empty, under a new generation.
class UiAtlas {
 public:
  enum class Format { Coverage, PremultipliedColor };

  UiAtlas(Format format, glm::ivec2 size) : format_(format), size_(size) {}

  glm::ivec2 size() const { return size_; }
  /// Places handed out under another generation are void.
  uint32_t generation() const { return generation_; }

  /// Stores a bitmap (rows from the top) and returns its top left texel, or none when there is no
  /// room. Bitmaps touch: each brings the margin that its filtering needs.
  std::optional<glm::ivec2> Add(glm::ivec2 size, std::span<const uint8_t> texels);
  /// Starts a new generation when a bitmap was refused or the context is lost; true when it did.
  bool RenewIfSpent();
  /// Uploads what was added and makes this the texture of the following draws.
  void Bind(Gpu& gpu);

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };
  struct Upload {
    glm::ivec2 at;
    glm::ivec2 size;
    size_t offset;
  };

  Shelf* FindShelf(glm::ivec2 size);

  Format format_;
  glm::ivec2 size_;
  uint32_t generation_ = 1;
  bool full_ = false;
  bool created_ = false;
  std::vector<Shelf> shelves_;
  std::vector<Upload> uploads_;
  std::vector<uint8_t> staged_;
  GlObject texture_;
};

}  // namespace corvane
