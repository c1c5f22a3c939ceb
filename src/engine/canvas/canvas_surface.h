#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/canvas/canvas_items.h"
#include "engine/gfx/ui_renderer.h"

namespace corvane {

/// What is kept of a drawn canvas, so that a frame in which nothing changed reuses its vertices.
class CanvasSurface {
 public:
  /// Brings the meshes and the batches up to date with `items`, which are in drawing order.
  UiDrawList& Update(std::span<const CanvasItem> items, float pixelsPerUnit, UiRenderer& renderer);

 private:
  struct Drawn {
    const UiMesh* mesh = nullptr;
    uint64_t meshId = 0;
    UiPlacement placement;

    bool operator==(const Drawn&) const = default;
  };

  void UpdateMeshes(std::span<const CanvasItem> items, float pixelsPerUnit);
  void Batch(float pixelsPerUnit, UiPictures& pictures);

  std::vector<Drawn> wanted_;
  std::vector<Drawn> batched_;
  uint32_t pictureGeneration_ = 0;
  UiDrawList list_;
};

}  // namespace corvane
