#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_surface.h"
#include "engine/canvas/glyph_cache.h"
#include "engine/gfx/drawable.h"

namespace corvane {

/// Knows the enabled canvases and draws them, a service.
class CanvasSystem final : private Drawable {
 public:
  CanvasSystem();
  ~CanvasSystem();

  void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

  /// The items of all overlay, or all camera, canvases as laid out for the screen now, in drawing
  /// order. Valid until the next call or draw.
  std::span<const CanvasItem> ScreenItems(CanvasMode mode);
  /// The overlay's items for touches: those of the picture last drawn, through the next frame, or
  /// else those of the first test of this frame; laid out anew when a canvas, rectangle or graphic
  /// has come or gone since. So a frame walks the overlay once, however often it tests touches.
  std::span<const CanvasItem> HitItems();

  GlyphCache& Glyphs();

 private:
  void Collect(const CameraView& view, std::vector<DrawItem>& items) override;
  void Draw(Gpu& gpu, const CameraView& view, int part) override;
  void DrawOverlay(Gpu& gpu, glm::ivec2 size);
  void CollectScreen(CanvasMode mode, std::vector<CanvasItem>& items) const;
  /// Lays out the overlay for touches until the end of frame `lastFrame`.
  void CollectOverlay(int64_t lastFrame);
  UiRenderer& Renderer();

  std::vector<Canvas*> canvases_;
  std::vector<CanvasItem> items_;
  CanvasSurface overlay_;
  std::vector<CanvasItem> overlayItems_;
  int64_t overlayFirstFrame_ = -1, overlayLastFrame_ = -1;
  uint64_t overlayTreeChanges_ = 0;
  // Made on first use, when the screen's size is known.
  std::optional<UiRenderer> renderer_;
  std::optional<GlyphCache> glyphs_;
};

}  // namespace corvane
