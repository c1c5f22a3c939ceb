#pragma once

#include <glm/vec2.hpp>

#include "engine/gfx/gpu.h"
#include "engine/gfx/image.h"

namespace corvane {

/// A framebuffer that somebody else owns; the name 0 is the window's.
struct Framebuffer {
  unsigned name = 0;
  glm::ivec2 size{0, 0};

  /// The one that draws go to at present, taken to be `size` pixels large.
  static Framebuffer Current(Gpu& gpu, glm::ivec2 size);

  /// Whether it can be drawn into; a context without a window has no framebuffer 0.
  bool Exists(Gpu& gpu) const;
  /// Sends the following draws to the whole of it.
  void Bind(Gpu& gpu) const;
  /// Copies its colour, averaging any samples, to `destination` of the same size, and leaves that
  /// bound. GL averages only between equal formats: false when it refused.
  bool CopyTo(Gpu& gpu, const Framebuffer& destination) const;
  /// Its pixels, with straight alpha. It must have one sample a pixel.
  Image Read(Gpu& gpu) const;
};

/// An RGBA framebuffer of our own.
class GpuTarget {
 public:
  enum class Kind {
    /// Colour only, one sample: for resolved pictures.
    Flat,
    /// Colour and depth, `Samples()` samples: for cameras.
    Multisampled
  };

  /// Four, or 0 where the current context cannot multisample safely.
  static int Samples();

  explicit GpuTarget(Kind kind) : kind_(kind) {}

  /// The framebuffer, made anew (and then bound) when its size changed or the context was lost.
  Framebuffer Get(Gpu& gpu, glm::ivec2 size);

 private:
  GlObject Attach(Gpu& gpu, unsigned attachment, unsigned format) const;

  Kind kind_;
  glm::ivec2 size_{0, 0};
  GlObject framebuffer_;
  GlObject color_;
  GlObject depth_;
};

}  // namespace corvane
