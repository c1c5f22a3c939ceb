#pragma once

#include <array>
#include <cstddef>
#include <glm/mat4x4.hpp>

#include "engine/gfx/gpu_buffer.h"
#include "engine/gfx/gpu_program.h"
#include "engine/gfx/ui_atlas.h"
#include "engine/gfx/ui_batches.h"
#include "engine/gfx/ui_pictures.h"

namespace corvane {

/// The batches of one canvas with their copy on the GPU.
struct UiDrawList {
  UiBatches batches;
  bool changed = true;  ///< Set it after refilling `batches`.
  GpuBuffer vertices{GpuBuffer::Usage::Dynamic};
  GpuVertexArray array;
};

/// The shaders and atlases that all canvases share.
class UiRenderer {
 public:
  /// The atlases are sized for a screen `screenWidth` pixels wide.
  explicit UiRenderer(int screenWidth);

  UiAtlas& glyphs() { return glyphs_; }
  UiPictures& pictures() { return pictures_; }

  /// Draws into the bound target. `toClip` takes the list's pixels to GL's clip space.
  void Draw(Gpu& gpu, UiDrawList& list, const glm::mat4& toClip, Depth depth);

 private:
  void BindGeometry(Gpu& gpu, UiDrawList& list);
  void BindTexture(Gpu& gpu, const UiBatches::State& state);

  UiAtlas glyphs_;
  UiPictures pictures_;
  std::array<GpuProgram, 5> programs_;  ///< In the order of `UiBatches::Program`.
  GpuBuffer indices_;
  size_t indexedQuads_ = 0;
};

}  // namespace corvane
