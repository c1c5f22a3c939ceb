#pragma once

#include <memory>

#include "engine/canvas/ui_rect.h"

namespace corvane {

class Camera;
class CanvasSurface;

/// The width of the screen in canvas units, whatever its size in pixels.
inline constexpr float kCanvasWidth = 1080;

/// The screen in canvas units.
Vec2 ScreenCanvasSize();
float ScreenPixelsPerUnit();
/// From a root's units to pixels that start at the corner of its `local` box.
UiTransform RootToPixels(const UiBox& local, float pixelsPerUnit);

enum class CanvasMode {
  Overlay,  ///< Over all cameras. Only this kind takes touches.
  Camera,   ///< Fills the picture of one camera, on screen and in captures.
  World,    ///< Stands in the scene, one unit to a world unit.
};

/// The root of a tree of UI objects, or a part of one with a sorting order of its own. Disabling it
/// hides all below it.
class Canvas final : public Component {
 public:
  Canvas();
  ~Canvas() override;

  CanvasMode mode = CanvasMode::Overlay;  ///< Counts on a root only.
  Ref<Camera> camera;                     ///< None: the nearest on or above the object.
  float planeDistance = 100;
  /// Higher is drawn later and hit first. A nested canvas uses it only with `overrideSorting`.
  int sortingOrder = 0;
  bool overrideSorting = false;

  /// Whether no object above it has a canvas.
  bool IsRoot() const;
  /// What a camera or world canvas keeps between frames.
  CanvasSurface& Surface();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<CanvasSurface> surface_;
};

/// Fades its object and all below it.
class AlphaGroup final : public Component {
 public:
  float alpha = 1;

  void Describe(Fields& fields) override;
};

/// Cuts its object and all below it to its rectangle, for drawing and for touch.
class Clip final : public Component {};

/// The toolkit's components, and its place in the frame's drawing.
void RegisterCanvasTypes();

}  // namespace corvane
