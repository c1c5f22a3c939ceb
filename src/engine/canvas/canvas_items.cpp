#include "engine/canvas/canvas_items.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/scroll_view.h"

namespace corvane {
namespace {

constexpr UiBox kEverywhere{Vec2(-1e6f), Vec2(1e6f)};

// Process-wide rather than the canvas system's: a rectangle or graphic may be freed when there is
// no canvas system to tell. A count carried into the next run only makes its first test walk anew.
uint64_t treeChanges = 0;

/// Halves round up, also when arithmetic has left them a little short.
Vec2 NearestPixel(Vec2 point) { return glm::floor(point + 0.51f); }

struct Collector {
  float pixelsPerUnit;
  std::vector<CanvasItem>& items;

  void Visit(UiRect& rect, const UiBox& local, UiPlacement placement, int sortingOrder) {
    const UiParts& parts = rect.Parts();
    if (parts.canvas && !parts.canvas->Enabled()) return;
    if (parts.canvas && parts.canvas->overrideSorting) sortingOrder = parts.canvas->sortingOrder;
    if (IfEnabled(parts.alphaGroup))
      placement.alpha *= std::clamp(parts.alphaGroup->alpha, 0.0f, 1.0f);
    if (IfEnabled(parts.button)) placement.alpha *= parts.button->Alpha();
    if (IfEnabled(parts.clip) || IfEnabled(parts.scrollView)) {
      const UiBox bounds = placement.toPixels.Bounds(local);
      placement.clip =
          placement.clip.Intersection({NearestPixel(bounds.min), NearestPixel(bounds.max)});
    }
    if (!parts.graphics.empty() || !parts.handlers.empty()) {
      AddItems({&rect, nullptr, AdjustToPixels(local, pixelsPerUnit), placement, sortingOrder});
    }

    const UiBox area = rect.PlaceChildren(local);
    const UiTransform toPixels = placement.toPixels;
    for (SceneObject* object : rect.Object().Children()) {
      if (!object->ActiveSelf()) continue;
      UiRect& child = UiRect::Of(*object);
      const UiBox box = child.Resolve(area);
      placement.toPixels = toPixels * child.ToParent(box);
      Visit(child, child.LocalBox(Steady(box.Size())), placement, sortingOrder);
    }
  }

  /// Drops the noise that a far-off position leaves in a size, which would rebuild a moving mesh.
  static Vec2 Steady(Vec2 size) { return glm::round(size * 16.0f) / 16.0f; }

  void AddItems(CanvasItem item) {
    if (UiTransform& toPixels = item.placement.toPixels; toPixels.Upright()) {
      const Vec2 corner = toPixels(item.box.min);
      toPixels.offset += NearestPixel(corner) - corner;
    }
    const UiParts& parts = item.rect->Parts();
    if (parts.graphics.empty() && std::ranges::any_of(parts.handlers, &Component::Enabled))
      Add(item);
    for (Graphic* graphic : parts.graphics) {
      item.graphic = graphic;
      if (graphic->Enabled()) Add(item);
    }
  }

  void Add(CanvasItem item) {
    item.sequence = static_cast<uint32_t>(items.size());
    items.push_back(item);
  }
};

}  // namespace

void CollectItems(Canvas& root, Vec2 size, float pixelsPerUnit, bool clipToRoot,
                  std::vector<CanvasItem>& items) {
  UiRect& rect = UiRect::Of(root);
  const UiBox local = rect.LocalBox(size);
  const UiBox clip = clipToRoot ? UiBox{Vec2(0), NearestPixel(size * pixelsPerUnit)} : kEverywhere;
  Collector{pixelsPerUnit, items}.Visit(rect, local, {RootToPixels(local, pixelsPerUnit), clip},
                                        root.sortingOrder);
}

void SortItems(std::vector<CanvasItem>& items) {
  const auto key = [](const CanvasItem& item) {
    return std::pair(item.sortingOrder, item.sequence);
  };
  if (!std::ranges::is_sorted(items, {}, key)) std::ranges::sort(items, {}, key);
}

uint64_t CanvasTreeChanges() { return treeChanges; }

void NoteCanvasTreeChange() { ++treeChanges; }

}  // namespace corvane
