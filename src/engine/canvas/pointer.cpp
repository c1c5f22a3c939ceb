/*
 * Turns the state of the primary pointer in each frame into press, click and drag calls on
 * components under it. DispatchUiInput steps one shared tracker, which runs a hit test at the
 * press and remembers the pressed object and the drag handler until the release. A press thus
 * stays with the object it began on, wherever the pointer goes. Hit tests read the canvas items
 * from last to first, and handlers are then looked for upwards through the parents.
 */
#include "engine/canvas/pointer.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text_field.h"
#include "engine/core/guarded.h"
#include "engine/core/services.h"
#include "engine/scene/fields.h"
#include "engine/scene/input.h"

namespace corvane {
namespace {

/// How far a finger may stray, in canvas units, and still be a tap.
constexpr float kDragThreshold = 24;

// An object is within itself; null is within nothing, so a press on empty space takes the focus
// from a text field.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
  while (object && object != ancestor) object = object->Parent();
  return object != nullptr;
}

bool Hits(const CanvasItem& item, Vec2 pixel) {
  if (!item.placement.clip.Contains(pixel)) return false;
  // The box and HitsAt work in the item's own space, so the pixel is taken back through the
  // placement first.
  const std::optional<Vec2> local = item.placement.toPixels.Undo(pixel);
  if (!local || !item.box.Contains(*local)) return false;
  // An item without a graphic is hit anywhere in its box.
  return !item.graphic || (item.graphic->hitTest && item.graphic->HitsAt(*local));
}

/// The nearest running component on or above `object` that is a `Handler`.
template <class Handler>
Component* FindHandlerAbove(SceneObject* object) {
  // Handler interfaces do not derive from Component, so each component is cast across to them. A
  // disabled one is passed over and the search goes on upwards.
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
        return component.get();
    }
  }
  return nullptr;
}

/// Follows the primary pointer from its press to its release.
class PointerTracker {
 public:
  void Step(const Input& input) {
    const PointerEvent event{input.PointerPosition(), input.PointerDelta()};
    if (input.PointerWentDown()) {
      Press(event);
    } else if (down_) {
      // Runs before Release, so the last movement can still turn a tap into a drag.
      Move(event);
      // A pointer that is no longer held without having gone up was cancelled: the press ends, but
      // nothing is clicked.
      if (!input.PointerHeld()) Release(event, input.PointerWentUp());
    }
  }

 private:
  static SceneObject* PressTarget(SceneObject* hit) {
    const Component* handler = FindHandlerAbove<PointerHandler>(hit);
    return handler ? &handler->Object() : nullptr;
  }

  static void Send(const Ref<SceneObject>& target,
                   void (PointerHandler::*step)(const PointerEvent&), const PointerEvent& event) {
    // Target and size are checked again on every turn, since a handler may destroy the object or
    // change its components.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
      Component& component = *target->Components()[i];
      auto* handler = dynamic_cast<PointerHandler*>(&component);
      if (!handler || !component.IsActiveAndEnabled()) continue;
      RunGuarded("pointer handler", [&] { (handler->*step)(event); });
    }
  }

  // Null once the handler is gone or disabled, so it hears nothing more of the drag, not even the
  // release.
  DragHandler* Dragged() const {
    return dragged_ && dragged_->IsActiveAndEnabled() ? dynamic_cast<DragHandler*>(dragged_.Get())
                                                      : nullptr;
  }

  void Press(const PointerEvent& event) {
    SceneObject* hit = TopUiHit(event.position);
    TextField* focused = FocusedTextField();
    if (focused && !IsWithin(hit, &focused->Object())) focused->Unfocus();

    down_ = true;
    pressedAt_ = event.position;
    dragged_ = FindHandlerAbove<DragHandler>(hit);
    dragging_ = Dragged() && Dragged()->OnGrab(event);
    // Chosen after OnGrab: a drag that begins at once leaves nothing pressed, so neither down, up
    // nor click is sent.
    pressed_ = dragging_ ? nullptr : PressTarget(hit);
    Send(pressed_, &PointerHandler::OnPointerDown, event);
  }

  void Move(const PointerEvent& event) {
    // The threshold is scaled to pixels: at 2 pixels per unit the pointer has to move more than
    // 48.
    if (!dragging_ && Dragged() &&
        glm::distance(event.position, pressedAt_) > kDragThreshold * ScreenPixelsPerUnit()) {
      dragging_ = true;
      // Emptying `pressed_` here keeps Release from sending a second OnPointerUp or a click.
      Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event);
    }
    if (dragging_ && Dragged()) Dragged()->OnDrag(event);
  }

  void Release(const PointerEvent& event, bool lifted) {
    down_ = false;
    if (Dragged()) Dragged()->OnRelease();
    Send(pressed_, &PointerHandler::OnPointerUp, event);
    // Compares the objects that handle the press, not those hit, so going down on one child of a
    // button and up on another still clicks. `pressed_` is tested again because OnPointerUp may
    // have destroyed it.
    if (lifted && pressed_ && pressed_ == PressTarget(TopUiHit(event.position))) {
      Send(pressed_, &PointerHandler::OnPointerClick, event);
    }
  }

  bool down_ = false;
  bool dragging_ = false;
  Vec2 pressedAt_{0};
  Ref<SceneObject> pressed_;
  Ref<Component> dragged_;
};

}  // namespace

void Control::Describe(Fields& fields) { fields.Add("interactable", interactable); }

void RaycastUi(Vec2 pixel, std::vector<SceneObject*>& hits, const SceneObject* within) {
  hits.clear();
  const std::span<const CanvasItem> items = Service<CanvasSystem>().HitItems();
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    SceneObject* object = &item->rect->Object();
    // Several items of one object in succession give a single hit.
    if (!hits.empty() && hits.back() == object) continue;
    if (Hits(*item, pixel) && (!within || IsWithin(object, within))) hits.push_back(object);
  }
}

SceneObject* TopUiHit(Vec2 pixel) {
  const std::span<const CanvasItem> items = Service<CanvasSystem>().HitItems();
  const auto hit = std::ranges::find_if(items.rbegin(), items.rend(),
                                        [&](const CanvasItem& item) { return Hits(item, pixel); });
  return hit == items.rend() ? nullptr : &hit->rect->Object();
}

SceneObject* FindEventHandler(SceneObject& hit) {
  for (SceneObject* object = &hit; object; object = object->Parent()) {
    const auto& handlers = UiRect::Of(*object).Parts().handlers;
    if (std::ranges::any_of(handlers, &Component::Enabled)) return object;
  }
  return nullptr;
}

void DispatchUiInput() {
  const Input& input = Service<Input>();
  RunGuarded("UI input", [&] {
    // The pointer goes first, so a press that takes the focus from a field also keeps this frame's
    // typing from it.
    Service<PointerTracker>().Step(input);
    TypeIntoFocusedField(input.TypedText());
  });
}

}  // namespace corvane
