/*
 * Turns the draw items of the camera and overlay canvases into one record per run of items of the
 * same object. `ListWidgets` walks the items, drops those that are clipped away entirely and lets
 * `NoteGraphic` add text or image to the newest record. Once all records stand, `NoteClick` adds
 * handler names and borrowed captions.
 */
#include "engine/canvas/widget_list.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/services.h"
#include "engine/scene/screen.h"

namespace corvane {
namespace {

void NoteGraphic(Graphic* graphic, WidgetInfo& widget) {
  if (auto* label = dynamic_cast<UiText*>(graphic)) {
    widget.text = ToUtf8(ToUtf16(label->text));
    widget.textIsCut = label->IsCut();
  } else if (const auto* picture = dynamic_cast<PictureGraphic*>(graphic)) {
    const std::shared_ptr<Texture> texture = picture->ShownTexture();
    if (texture && !texture->path.empty()) widget.image = texture->path;
  }
}

void NoteClick(WidgetInfo& widget) {
  // With several named handlers enabled, the last one wins.
  for (Component* component : UiRect::Of(*widget.object).Parts().handlers) {
    const auto* handler = dynamic_cast<PointerHandler*>(IfEnabled(component));
    if (handler && !handler->ClickHandlerName().empty()) widget.click = handler->ClickHandlerName();
  }
  if (!widget.click || widget.text) return;
  for (UiText* caption : widget.object->GetAllInChildren<UiText>()) {
    if (caption->IsActiveAndEnabled()) return NoteGraphic(caption, widget);
  }
}

}  // namespace

std::vector<WidgetInfo> ListWidgets() {
  const auto screenHeight = static_cast<float>(Service<Screen>().height);
  std::vector<WidgetInfo> widgets;
  for (const CanvasMode mode : {CanvasMode::Camera, CanvasMode::Overlay}) {
    for (const CanvasItem& item : Service<CanvasSystem>().ScreenItems(mode)) {
      const UiBox box = item.placement.toPixels.Bounds(item.box).Intersection(item.placement.clip);
      if (box.Empty()) continue;
      // Consecutive items of one object share a record, whose rectangle comes from the first
      // visible item.
      if (widgets.empty() || widgets.back().object != &item.rect->Object()) {
        const Vec2 size = glm::round(box.Size());
        // Boxes measure y upwards, so the top edge is flipped: on a screen 1080 high, a `max.y` of
        // 1000 gives y = 80.
        widgets.push_back(
            {&item.rect->Object(),
             {std::round(box.min.x), std::round(screenHeight - box.max.y), size.x, size.y}});
      }
      NoteGraphic(item.graphic, widgets.back());
    }
  }
  // Runs last, because a caption is borrowed only when none of the object's own graphics has set a
  // text.
  std::ranges::for_each(widgets, NoteClick);
  return widgets;
}

}  // namespace corvane
