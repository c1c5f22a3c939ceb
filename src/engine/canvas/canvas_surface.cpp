/*
 * Turns laid-out items into batches for the renderer. UpdateMeshes lists the meshes that can show,
 * and Batch rebuilds the draw list only if that list or the generation of the picture atlas
 * differs from last time.
 */
#include "engine/canvas/canvas_surface.h"

#include "engine/canvas/graphic.h"

namespace corvane {
namespace {

/// Text and shadows stick out of their rectangle, by less than this many units.
constexpr float kOverhang = 100;

bool CanShow(const CanvasItem& item) {
  // At one pixel to the unit, a box that ends 50 left of the clip still passes, as its reach ends
  // 50 inside.
  const UiBox reach{item.box.min - kOverhang, item.box.max + kOverhang};
  return item.graphic && item.placement.alpha > 0 &&
         !item.placement.toPixels.Bounds(reach).Intersection(item.placement.clip).Empty();
}

}  // namespace

UiDrawList& CanvasSurface::Update(std::span<const CanvasItem> items, float pixelsPerUnit,
                                  UiRenderer& renderer) {
  // An atlas that ran full, or was lost, starts again with just what this frame needs.
  UpdateMeshes(items, pixelsPerUnit);
  // Comes before batching, since renewing the atlas makes the glyph places in the meshes void.
  if (renderer.glyphs().RenewIfSpent()) UpdateMeshes(items, pixelsPerUnit);

  UiPictures& pictures = renderer.pictures();
  if (wanted_ != batched_ || pictureGeneration_ != pictures.atlas().generation()) {
    batched_ = wanted_;
    Batch(pixelsPerUnit, pictures);
  }
  // By now `batched_` equals `wanted_`, so its mesh pointers are this frame's even when nothing
  // was copied.
  if (pictures.atlas().RenewIfSpent()) Batch(pixelsPerUnit, pictures);
  return list_;
}

void CanvasSurface::UpdateMeshes(std::span<const CanvasItem> items, float pixelsPerUnit) {
  wanted_.clear();
  for (const CanvasItem& item : items) {
    if (!CanShow(item)) continue;
    const UiMesh& mesh =
        item.graphic->UpdateMesh(item.box, pixelsPerUnit, item.rect->Parts().gradient);
    if (mesh.vertices.empty()) continue;
    wanted_.push_back({&mesh, item.graphic->MeshId(), item.placement});
  }
}

void CanvasSurface::Batch(float pixelsPerUnit, UiPictures& pictures) {
  list_.batches.Clear();
  for (const Drawn& drawn : batched_)
    list_.batches.Add(*drawn.mesh, drawn.placement, pixelsPerUnit, pictures);
  list_.batches.Finish();
  list_.changed = true;
  pictureGeneration_ = pictures.atlas().generation();
}

}  // namespace corvane
