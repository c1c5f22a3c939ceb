/*
 * Sets the scale between canvas units and screen pixels, and ties each canvas to the canvas
 * system. Enabling a canvas puts it in the system's list and disabling takes it out. Both also
 * count as a tree change, so that touch items collected earlier are laid out anew.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_items.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/exact_search.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/ui_image.h"
#include "engine/gfx/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/screen.h"

namespace corvane {

Vec2 ScreenCanvasSize() {
  // A screen of 540 by 960 pixels has 0.5 pixels to the unit, so it measures 1080 by 1920 units.
  return {kCanvasWidth, static_cast<float>(Service<Screen>().height) / ScreenPixelsPerUnit()};
}

float ScreenPixelsPerUnit() { return static_cast<float>(Service<Screen>().width) / kCanvasWidth; }

UiTransform RootToPixels(const UiBox& local, float pixelsPerUnit) {
  // The offset takes the box's lowest corner to pixel (0, 0).
  return {glm::mat2(pixelsPerUnit), -local.min * pixelsPerUnit};
}

// Defined here because the header only declares CanvasSurface, which the unique_ptr must see whole
// to delete.
Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// Starts at the parent, so its own canvas does not count; a disabled canvas above still does.
bool Canvas::IsRoot() const { return !FindExactlyUpwards<Canvas>(Object().Parent()); }

CanvasSurface& Canvas::Surface() {
  if (!surface_) surface_ = std::make_unique<CanvasSurface>();
  return *surface_;
}

void Canvas::Describe(Fields& fields) {
  fields.Add("mode", mode,
             {{"overlay", CanvasMode::Overlay},
              {"camera", CanvasMode::Camera},
              {"world", CanvasMode::World}});
  fields.Add("camera", camera);
  fields.Add("planeDistance", planeDistance);
  overrideSorting |= fields.Add("sortingOrder", sortingOrder);
  fields.Add("overrideSorting", overrideSorting);
}

void Canvas::OnEnable() {
  NoteCanvasTreeChange();
  Service<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() {
  NoteCanvasTreeChange();
  Service<CanvasSystem>().Remove(*this);
}

void AlphaGroup::Describe(Fields& fields) { fields.Add("alpha", alpha); }

void RegisterCanvasTypes() {
  RegisterComponent<UiRect>("Rect");
  RegisterComponent<UiImage>("Image");
  RegisterComponent<UiText>("Text");
  RegisterComponents<Canvas, AlphaGroup, Clip, RawImage, HitArea, Gradient, Button, Slider,
                     TextField, Row, Column, Grid, LayoutItem, AspectFit, ScrollView,
                     RecyclingList>();
}

}  // namespace corvane
