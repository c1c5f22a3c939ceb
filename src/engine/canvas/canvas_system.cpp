/*
 * Draws the enabled canvases through the graphics service. Camera and world canvases are offered
 * in Collect and laid out in Draw, while overlays come through the `overlay` callback. Overlay
 * items have a vector of their own, because touches read them after the picture is drawn; `items_`
 * is scratch space that each ScreenItems or Draw call overwrites.
 */
#include "engine/canvas/canvas_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/exact_search.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/graphics.h"
#include "engine/scene/screen.h"

namespace corvane {
namespace {

/// From pixels of a target to its clip space, at a depth from -1 to 1.
Mat4 PixelsToClip(Vec2 size, float depth) {
  // Scales first, then moves: in a target of 1080 by 1920, pixel (540, 960) lands on (0, 0) and
  // (1080, 1920) on (1, 1).
  return glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, depth)), Vec3(2.0f / size, 1));
}

/// The depth of a plane `distance` ahead; one beyond the far plane still shows.
float ClipDepth(const CameraView& view, float distance) {
  // The lower limit keeps a perspective projection from dividing by zero at distance 0.
  const Vec4 clip = view.projection * Vec4(0, 0, std::max(distance, 1e-3f), 1);
  return std::clamp(clip.z / clip.w, -1.0f, 0.999999f);
}

/// How many pixels a unit of a world canvas takes, in steps, so that a moving camera does not have
/// its text drawn anew in every frame.
float WorldPixelsPerUnit(const CameraView& view, const Mat4& toClip) {
  // The second column is one canvas unit upwards in clip space. Clip space is 2 across, hence the
  // half, and w at the canvas origin gives the perspective; its lower limit covers an origin at or
  // behind the camera.
  const float pixels =
      glm::length(Vec2(toClip[1]) * Vec2(view.size)) / 2 / std::max(toClip[3].w, 1e-3f);
  // Three steps to each doubling, rounded up: 1.1 and 1.2 pixels both give about 1.26.
  return std::exp2(std::ceil(std::log2(std::clamp(pixels, 1.0f / 16, 8.0f)) * 3) / 3);
}

}  // namespace

CanvasSystem::CanvasSystem() {
  Graphics& graphics = Service<Graphics>();
  graphics.Add(*this);
  graphics.overlay = [this](Gpu& gpu, glm::ivec2 size) { DrawOverlay(gpu, size); };
}

CanvasSystem::~CanvasSystem() {
  if (auto* graphics = FindService<Graphics>()) {
    graphics->Remove(*this);
    // The callback holds `this`, so it must not outlive the system.
    graphics->overlay = nullptr;
  }
}

std::span<const CanvasItem> CanvasSystem::ScreenItems(CanvasMode mode) {
  CollectScreen(mode, items_);
  return items_;
}

std::span<const CanvasItem> CanvasSystem::HitItems() {
  const int64_t frame = Service<Time>().frame;
  // A picture drawn in frame 7 serves frames 7 and 8; a layout made by a test in frame 9 serves
  // only 9.
  const bool current = overlayFirstFrame_ <= frame && frame <= overlayLastFrame_;
  // The items hold plain pointers, so a tree change voids them even within their frames.
  if (!current || overlayTreeChanges_ != CanvasTreeChanges()) CollectOverlay(frame);
  return overlayItems_;
}

void CanvasSystem::CollectScreen(CanvasMode mode, std::vector<CanvasItem>& items) const {
  items.clear();
  for (Canvas* canvas : canvases_) {
    // Nested canvases are skipped because the walk from their root already brings in their items.
    if (canvas->mode != mode || !canvas->IsRoot()) continue;
    CollectItems(*canvas, ScreenCanvasSize(), ScreenPixelsPerUnit(), true, items);
  }
  SortItems(items);
}

void CanvasSystem::CollectOverlay(int64_t lastFrame) {
  CollectScreen(CanvasMode::Overlay, overlayItems_);
  overlayFirstFrame_ = Service<Time>().frame;
  overlayLastFrame_ = lastFrame;
  overlayTreeChanges_ = CanvasTreeChanges();
}

GlyphCache& CanvasSystem::Glyphs() {
  // The cache refers to the renderer's atlas, so `glyphs_` is declared after `renderer_` and
  // destroyed before it.
  return glyphs_ ? *glyphs_ : glyphs_.emplace(Renderer().glyphs());
}

UiRenderer& CanvasSystem::Renderer() {
  return renderer_ ? *renderer_ : renderer_.emplace(Service<Screen>().width);
}

void CanvasSystem::Collect(const CameraView& view, std::vector<DrawItem>& items) {
  for (int part = 0; part < std::ssize(canvases_); ++part) {
    const Canvas& canvas = *canvases_[static_cast<size_t>(part)];
    if (canvas.mode == CanvasMode::Overlay || !canvas.IsRoot()) continue;
    const SceneObject& object = canvas.Object();
    if (canvas.mode == CanvasMode::World) {
      if (!view.Sees(object.layer)) continue;
      // `part` is an index into `canvases_`, so the list must stay as it is until Draw has used
      // it.
      items.push_back({this, DrawQueue::Transparent, view.DepthOf(object.WorldPosition()), part});
    } else if (view.camera ==
               (canvas.camera ? canvas.camera.Get() : FindExactlyUpwards<Camera>(&object))) {
      items.push_back({this, DrawQueue::Backdrop, canvas.planeDistance, part});
    }
  }
}

void CanvasSystem::Draw(Gpu& gpu, const CameraView& view, int part) {
  Canvas& canvas = *canvases_[static_cast<size_t>(part)];
  const bool inWorld = canvas.mode == CanvasMode::World;
  // Scales by the target's width, not the screen's, so a capture 540 pixels wide still shows 1080
  // units.
  float pixelsPerUnit = static_cast<float>(view.size.x) / kCanvasWidth;
  Vec2 size = Vec2(view.size) / pixelsPerUnit;
  Mat4 toClip = PixelsToClip(view.size, ClipDepth(view, canvas.planeDistance));
  if (inWorld) {
    const UiBox box = UiRect::Of(canvas).LocalBox();
    toClip = view.projection * view.view * canvas.Object().WorldMatrix();
    pixelsPerUnit = WorldPixelsPerUnit(view, toClip);
    size = box.Size();
    // Items arrive in pixels from the box's lowest corner. At 2 pixels to the unit, pixel 10 lies
    // 5 units from `box.min`.
    toClip = glm::scale(glm::translate(toClip, Vec3(box.min, 0)), Vec3(1 / pixelsPerUnit));
  }
  items_.clear();
  CollectItems(canvas, size, pixelsPerUnit, !inWorld, items_);
  SortItems(items_);
  Renderer().Draw(gpu, canvas.Surface().Update(items_, pixelsPerUnit, Renderer()), toClip,
                  inWorld ? Depth::Test : Depth::TestAndWrite);
}

void CanvasSystem::DrawOverlay(Gpu& gpu, glm::ivec2 size) {
  // The next frame's touches meet what this picture shows.
  CollectOverlay(Service<Time>().frame + 1);
  UiDrawList& list = overlay_.Update(overlayItems_, ScreenPixelsPerUnit(), Renderer());
  Renderer().Draw(gpu, list, PixelsToClip(size, 0), Depth::Ignore);
}

}  // namespace corvane
