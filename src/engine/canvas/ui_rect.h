#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/edges.h"
#include "engine/core/math.h"
#include "engine/gfx/ui_batches.h"
#include "engine/scene/scene_object.h"

namespace corvane {

class AlphaGroup;
class AspectFit;
class Button;
class Canvas;
class Clip;
class Gradient;
class Graphic;
class Layout;
class LayoutItem;
class ScrollView;

/// The toolkit's components on one object, enabled or not, so that a frame need not search.
struct UiParts {
  std::vector<Graphic*> graphics;
  Canvas* canvas = nullptr;
  AlphaGroup* alphaGroup = nullptr;
  Clip* clip = nullptr;
  Gradient* gradient = nullptr;
  Layout* layout = nullptr;
  LayoutItem* layoutItem = nullptr;
  AspectFit* aspectFit = nullptr;
  ScrollView* scrollView = nullptr;
  Button* button = nullptr;
  std::vector<Component*> handlers;  ///< Those that take presses or drags.
};

/// `component` when it exists and is enabled, else null.
template <class T>
T* IfEnabled(T* component) {
  return component && component->Enabled() ? component : nullptr;
}

/// An object's rectangle, anchored in its parent's; "Rect" in templates. Canvas units, y up. Set
/// the fields freely: every question below is answered from their present values.
class UiRect final : public Component {
 public:
  /// The object's rectangle; one that fills the parent is added when it has none.
  static UiRect& Of(SceneObject& object);
  static UiRect& Of(const Component& component) { return Of(component.Object()); }

  /// Fractions of the parent's rectangle. They span the area that the rectangle follows.
  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  /// The fraction of its own size that is its origin.
  Vec2 pivot{0.5f};
  /// The anchored position: of the pivot, from the same fraction of the anchors' area.
  Vec2 position{0};
  /// The size less that of the anchors' area; the size itself when the anchors meet.
  Vec2 sizeDelta{0};
  /// Takes the preferred width or height of its content instead.
  bool fitWidth = false;
  bool fitHeight = false;
  std::optional<float> maxWidth;

  /// Makes it cover its parent.
  void Stretch();

  Vec2 Size() { return BoxInParent().Size(); }
  /// The rectangle around its pivot.
  UiBox LocalBox() { return LocalBox(Size()); }
  /// These keep the anchors and the pivot's place.
  void SetWidth(float width) { sizeDelta.x += width - Size().x; }
  void SetHeight(float height) { sizeDelta.y += height - Size().y; }
  /// Moves the bottom edge to that far above its anchor, and keeps the top edge.
  void SetBottomOffset(float offset);

  /// The pivot's place, from the parent's pivot.
  Vec2 LocalPosition() { return BoxInParent().At(pivot); }
  void SetLocalPosition(Vec2 local) { position += local - LocalPosition(); }

  /// From around its pivot to pixels of the screen, from the bottom left. Not for world canvases.
  UiTransform ToScreen();
  /// The inverse; the origin at scale zero.
  Vec2 ScreenToLocal(Vec2 pixel);

  ~UiRect() override;
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  // For layouts and the canvas.

  const UiParts& Parts();
  /// The size that a layout gives it on an axis (0 or 1) unless its content decides.
  std::optional<float> FixedSize(int axis);
  float PreferredWidth();
  float PreferredHeight(float width);
  UiBox LocalBox(Vec2 size) const { return {-pivot * size, (1.0f - pivot) * size}; }
  /// Runs its layout, given its `local` box, and returns the area that its children anchor to.
  UiBox PlaceChildren(const UiBox& local);
  /// Its rectangle in the parent's space, given what the parent's PlaceChildren returned.
  UiBox Resolve(const UiBox& area);
  /// From around its pivot to the parent's space, given what Resolve returned.
  UiTransform ToParent(const UiBox& box) const;
  /// Where the parent's layout has put it; the anchors count while there is none.
  std::optional<UiBox> slot;

 private:
  /// The placement as templates give it; kept, so that one may amend another's field by field.
  struct Written {
    std::optional<Vec4> anchors;
    std::optional<float> width, height;
    std::optional<Vec2> pivot;
    Edges inset;
    Vec2 position{0};
  };

  bool IsRoot();
  UiBox BoxInParent();
  void ApplyWritten();

  Written written_;
  UiParts parts_;
  size_t componentsSeen_ = 0;
};

}  // namespace corvane
