#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/gfx/gpu.h"
#include "engine/gfx/image.h"
#include "engine/io/asset.h"

namespace corvane {

struct TextureOptions {
  /// For pictures that are drawn smaller than they are.
  bool mipmaps = true;
  /// Whether coordinates outside 0 to 1 tile the picture; otherwise they stay at its edge.
  bool repeat = false;
};

/// A picture that shaders can sample, and what a ".png" loads as. It can be made on any thread and
/// without a GL context: it reaches the GPU when first bound, and again after the context was lost.
///
/// Coordinate (0, 0) is the top left. A shader receives sRGB values, not decoded, with the alpha
/// *premultiplied*.
class Texture : public Asset {
 public:
  explicit Texture(Image image, TextureOptions options = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() override;

  /// Decodes a PNG file; fails when it is none.
  static std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> bytes,
                                          TextureOptions options = {});
  /// How many textures exist in the process.
  static int LiveCount();

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  glm::ivec2 Size() const { return size_; }
  /// Whether every pixel has full alpha.
  bool Opaque() const { return opaque_; }

  /// The pixels, with straight alpha. The reference holds until the next Bind:
  /// a texture made from a file keeps only the file once uploaded, and decodes it again here.
  const Image& Pixels() const;

  /// Makes what its upload sends: the premultiplied pixels and the smaller mipmap levels. For a
  /// texture that is sure to be drawn, on the worker that decoded it, so that the first Bind only
  /// copies. Until then they take a third more memory than the picture, and as much again for one
  /// with see-through pixels, whose premultiplied copy is kept beside it.
  void PrepareUpload();

  /// Makes it the texture of the following draws, uploading it when the GPU lacks it.
  void Bind(Gpu& gpu) const;

 private:
  int LevelCount() const;
  void Create(Gpu& gpu) const;

  TextureOptions options_;
  glm::ivec2 size_;
  bool opaque_ = false;
  std::vector<std::uint8_t> file_;

  // Caches of the above.
  mutable Image image_;
  mutable GlObject texture_;

  // From PrepareUpload until the upload: the first level when it differs from `image_`, and the
  // levels below it.
  mutable bool prepared_ = false;
  mutable Image premultiplied_;
  mutable std::vector<Image> smaller_;
};

}  // namespace corvane
