/*
 * Works out where a rectangle lies from its anchors, pivot, position and size. A query such as
 * Size or ToScreen goes through BoxInParent, which climbs to the root, lets the parent's layout
 * run in PlaceChildren and then calls Resolve on the area that it returned. Nothing of this is
 * cached, so each query repeats the climb. Only the list of components is kept, by Parts, and
 * methods that read `parts_` directly must have called Parts before.
 */
#include "engine/canvas/ui_rect.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_items.h"
#include "engine/canvas/exact_search.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

constexpr Vec4 kCenter{0.5f};
constexpr Vec4 kFill{0, 0, 1, 1};
// Each is the lower corner, x and y, followed by the upper one; y points up, so 1 is the top.
constexpr std::pair<std::string_view, Vec4> kAnchors[] = {
    {"center", kCenter},
    {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},
    {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},
    {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},
    {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},
    {"fill", kFill},
    {"fill-top", {0, 1, 1, 1}},
    {"fill-bottom", {0, 0, 1, 0}},
    {"fill-left", {0, 0, 0, 1}},
    {"fill-right", {1, 0, 1, 1}},
    {"fill-x", {0, 0.5f, 1, 0.5f}},
    {"fill-y", {0.5f, 0, 0.5f, 1}},
};

Vec4 ReadAnchors(const FieldValue& source) {
  if (!source.IsText()) return source.As<Vec4>();
  for (const auto& [name, anchors] : kAnchors) {
    if (name == source.Text()) return anchors;
  }
  Fail("unknown anchor '{}'", Excerpt(source.Text()));
}

// The first component of a type keeps its place; later ones of that type are passed over. One
// component may fill several places if it has several of the types.
template <class... T>
void TakeMatches(Component& component, T*&... parts) {
  ((parts = parts ? parts : dynamic_cast<T*>(&component)), ...);
}

}  // namespace

UiRect& UiRect::Of(SceneObject& object) {
  // Asking for the rectangle of an object without one changes the object, and this holds for the
  // parents that are visited on a climb too.
  UiRect* rect = FindExactly<UiRect>(object);
  return rect ? *rect : object.Add<UiRect>();
}

void UiRect::Stretch() {
  anchorMin = position = sizeDelta = Vec2(0);
  anchorMax = Vec2(1);
}

void UiRect::SetBottomOffset(float offset) {
  // With position 0, size 100 and pivot 0.5 the bottom is at -50. An offset of -20 raises it by
  // 30, so the size becomes 70 and the position 15: the bottom is at -20 and the top still at 50.
  const float raise = offset - (position.y - sizeDelta.y * pivot.y);
  sizeDelta.y -= raise;
  position.y += raise * (1 - pivot.y);
}

UiTransform UiRect::ToScreen() {
  if (IsRoot()) return RootToPixels(LocalBox(), ScreenPixelsPerUnit());
  // The child's transform applies first, then those of its ancestors up to the root.
  return Of(*Object().Parent()).ToScreen() * ToParent(BoxInParent());
}

Vec2 UiRect::ScreenToLocal(Vec2 pixel) { return ToScreen().Undo(pixel).value_or(Vec2(0)); }

UiRect::~UiRect() { NoteCanvasTreeChange(); }

void UiRect::OnEnable() { NoteCanvasTreeChange(); }

void UiRect::OnDisable() { NoteCanvasTreeChange(); }

void UiRect::OnParentChanged() { NoteCanvasTreeChange(); }

void UiRect::Describe(Fields& fields) {
  Written& w = written_;
  // `given` is gathered with |=, which does not short-circuit, so every field is read even after
  // one was found.
  bool given = fields.AddCustom("anchor", [&](const FieldValue& v) { w.anchors = ReadAnchors(v); });
  given |= fields.AddCustom("size", [&](const FieldValue& v) {
    w.width = v.As<Vec2>().x;
    w.height = v.As<Vec2>().y;
  });
  given |= fields.Add("width", w.width);
  given |= fields.Add("height", w.height);
  given |= fields.Add("inset", w.inset);
  given |= fields.Add("pivot", w.pivot);
  given |= fields.Add("position", w.position);
  if (std::pair<bool, bool> fit;
      fields.Add("fit", fit,
                 {{"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}})) {
    std::tie(fitWidth, fitHeight) = fit;
    given = true;
  }
  fields.Add("maxWidth", maxWidth);
  // Skipped when no placement was given, as it would overwrite fields that code has set.
  if (given) ApplyWritten();
}

void UiRect::ApplyWritten() {
  const Written& w = written_;
  // Without anchors, a rectangle with some size of its own is centred, and one with none fills its
  // parent.
  const bool sized = w.width || w.height || fitWidth || fitHeight;
  const Vec4 corners = w.anchors.value_or(sized ? kCenter : kFill);
  anchorMin = {corners[0], corners[1]};
  anchorMax = {corners[2], corners[3]};
  sizeDelta = {w.width.value_or(0), w.height.value_or(0)};
  // Starts from the written value each time, so that insets do not add up when this runs again.
  position = w.position;
  for (int axis = 0; axis < 2; ++axis) {
    const float low = w.inset.Low()[axis];
    const float high = w.inset.High()[axis];
    const bool stretched = anchorMin[axis] != anchorMax[axis];
    const bool onEdge = !stretched && (anchorMin[axis] == 0 || anchorMin[axis] == 1);
    // Unless one is written, the pivot goes to the edge that the anchors lie on, so the rectangle
    // grows inwards from there.
    pivot[axis] = w.pivot ? (*w.pivot)[axis] : onEdge ? anchorMin[axis] : 0.5f;
    if (stretched) {
      // Insets of 10 and 30 with pivot 0.5 give sizeDelta -40 and position -10. In an area of 200
      // the size is 160 and the pivot at 90, so the rectangle runs from 10 to 170.
      sizeDelta[axis] -= low + high;
      position[axis] += low - (low + high) * pivot[axis];
    } else if (onEdge) {
      // An inset pushes inwards from the edge, which is downwards or leftwards from anchor 1.
      // Anchors that meet elsewhere ignore it.
      position[axis] += anchorMin[axis] == 0 ? low : -high;
    }
  }
}

const UiParts& UiRect::Parts() {
  // Goes on from where the last call stopped, so only added components are cast. This relies on
  // the list growing at its end.
  for (const auto components = Object().Components(); componentsSeen_ < components.size();) {
    Component& component = *components[componentsSeen_++];
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) parts_.graphics.push_back(graphic);
    if (dynamic_cast<PointerHandler*>(&component) || dynamic_cast<DragHandler*>(&component)) {
      parts_.handlers.push_back(&component);
    }
    TakeMatches(component, parts_.canvas, parts_.alphaGroup, parts_.clip, parts_.gradient,
                parts_.layout, parts_.layoutItem, parts_.aspectFit, parts_.scrollView,
                parts_.button);
  }
  return parts_;
}

std::optional<float> UiRect::FixedSize(int axis) {
  if (const LayoutItem* item = IfEnabled(Parts().layoutItem)) {
    // An item's size of 0 or more wins, even over fitWidth and fitHeight.
    if (const auto size = axis == 0 ? item->preferredWidth : item->preferredHeight; size >= 0.0f) {
      return size;
    }
  }
  const bool fitted = axis == 0 ? fitWidth : fitHeight;
  return !fitted && sizeDelta[axis] > 0 ? std::optional(sizeDelta[axis]) : std::nullopt;
}

float UiRect::PreferredWidth() {
  // FixedSize calls Parts, so `parts_` is up to date below. A fixed width is not held to maxWidth.
  if (const auto fixed = FixedSize(0)) return *fixed;
  float width = IfEnabled(parts_.layout) ? parts_.layout->PreferredWidth() : 0;
  for (Graphic* graphic : parts_.graphics) {
    if (graphic->Enabled()) width = std::max(width, graphic->PreferredWidth());
  }
  return std::min(width, maxWidth.value_or(width));
}

float UiRect::PreferredHeight(float width) {
  if (const auto fixed = FixedSize(1)) return *fixed;
  float height = IfEnabled(parts_.layout) ? parts_.layout->PreferredHeight(width) : 0;
  for (Graphic* graphic : parts_.graphics) {
    if (graphic->Enabled()) height = std::max(height, graphic->PreferredHeightAt(width));
  }
  return height;
}

UiBox UiRect::PlaceChildren(const UiBox& local) {
  const UiBox area = IfEnabled(Parts().scrollView) ? parts_.scrollView->ContentBox(local) : local;
  if (IfEnabled(parts_.layout)) parts_.layout->Arrange(area);
  return area;
}

UiBox UiRect::Resolve(const UiBox& area) {
  // A slot is used once, so that it cannot outlast the layout that gave it.
  const std::optional<UiBox> placed = std::exchange(slot, std::nullopt);
  const UiBox span = placed.value_or(UiBox{area.At(anchorMin), area.At(anchorMax)});
  Vec2 size = span.Size();
  // A slot replaces the anchors, sizeDelta and the fits, but the aspect fit and `position` still
  // apply to it.
  if (!placed) {
    size += sizeDelta;
    if (fitWidth) size.x = PreferredWidth();
    // Comes after the width, because wrapped content gets its height from the final width.
    if (fitHeight) size.y = PreferredHeight(size.x);
  }
  if (IfEnabled(Parts().aspectFit)) size = parts_.aspectFit->Fit(size);
  const Vec2 origin = span.At(pivot) + position;
  const UiBox local = LocalBox(size);
  return {origin + local.min, origin + local.max};
}

UiTransform UiRect::ToParent(const UiBox& box) const {
  const SceneObject& object = Object();
  const Vec3& scale = object.LocalScale();
  glm::mat2 linear(scale.x, 0, 0, scale.y);
  if (object.LocalRotation() != kNoRotation) {
    // Scale first, then rotation, of which only the x and y part is kept.
    linear = glm::mat2(glm::mat3_cast(object.LocalRotation())) * linear;
  }
  return {linear, box.At(pivot) + Vec2(object.LocalPosition())};
}

bool UiRect::IsRoot() { return !Object().Parent() || (Parts().canvas && parts_.canvas->IsRoot()); }

UiBox UiRect::BoxInParent() {
  if (!IsRoot()) {
    UiRect& parent = Of(*Object().Parent());
    // The parent's layout must run first, since it may fill the slot that Resolve takes.
    return Resolve(parent.PlaceChildren(parent.LocalBox()));
  }
  const UiBox screen = LocalBox(ScreenCanvasSize());
  if (!Parts().canvas) return Resolve(screen);
  // A world canvas has no area to follow, while any other root canvas covers the screen whatever
  // its anchors and size say.
  return parts_.canvas->mode == CanvasMode::World ? Resolve({}) : screen;
}

}  // namespace corvane
