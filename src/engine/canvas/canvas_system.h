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

  GlyphCache& Glyphs();

 private:
  void Collect(const CameraView& view, std::vector<DrawItem>& items) override;
  void Draw(Gpu& gpu, const CameraView& view, int part) override;
  void DrawOverlay(Gpu& gpu, glm::ivec2 size);
  UiRenderer& Renderer();

  std::vector<Canvas*> canvases_;
  std::vector<CanvasItem> items_;
  CanvasSurface overlay_;
  // Made on first use, when the screen's size is known.
  std::optional<UiRenderer> renderer_;
  std::optional<GlyphCache> glyphs_;
};

}  // namespace corvane
