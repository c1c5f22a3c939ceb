#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// The primary pointer, in pixels from the bottom left of the screen.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.
};

/// A component that derives from this too hears the presses on its object, and on those below it
/// that have no handler of their own.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// The press has ended in any way: lifted, cancelled or turned into a drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// It was lifted over the object that it went down on; after OnPointerUp.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  /// The handler that the template bound to its click, for ListWidgets.
  virtual std::string_view ClickHandlerName() const { return {}; }

 protected:
  ~PointerHandler() = default;
};

/// The same for drags; the nearest one on or above the pressed object gets them.
class DragHandler {
 public:
  /// The pointer went down. True begins the drag at once, so that nothing is clicked; otherwise it
  /// begins when the pointer has moved some way.
  virtual bool OnGrab(const PointerEvent& event) = 0;
  /// Every frame of the drag.
  virtual void OnDrag(const PointerEvent& event) = 0;
  /// The press has ended, with or without a drag.
  virtual void OnRelease() {}

 protected:
  ~DragHandler() = default;
};

/// The base of the toolkit's controls.
class Control : public Component {
 public:
  bool interactable = true;

  void Describe(Fields& fields) override;
};

/// Replaces `hits` with the objects of overlay canvases under a pixel (from the bottom left),
/// topmost first; with `within`, only that object and those below it. The overlay is as
/// `CanvasSystem::HitItems` has it.
void RaycastUi(Vec2 pixel, std::vector<SceneObject*>& hits, const SceneObject* within = nullptr);
/// The first of those hits, without looking further; null when there is none.
SceneObject* TopUiHit(Vec2 pixel);

/// The object that handles pointer events for `hit`: itself or its nearest ancestor with an enabled
/// handler of presses or drags; null when there is none.
SceneObject* FindEventHandler(SceneObject& hit);

/// Hands this frame's touches and typing to the UI; the engine calls it before the updates.
void DispatchUiInput();

}  // namespace corvane
