/*
 * Keeps the mesh of a canvas graphic and rebuilds it when what it depends on has changed since the
 * last call. UpdateMesh gathers box, scale, colour and gradient, compares them with the remembered
 * set, lets the subclass compare its own fields, and then returns the stored mesh or builds,
 * numbers and tints a new one.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_items.h"
#include "engine/core/services.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

struct MeshIds {
  uint64_t last = 0;
};

}  // namespace

void Gradient::Describe(Fields& fields) {
  fields.Add("first", first);
  fields.Add("second", second);
  fields.Add("vertical", vertical);
}

const UiMesh& Graphic::CurrentMesh() {
  UiRect& rect = UiRect::Of(*this);
  const float pixelsPerUnit = ScreenPixelsPerUnit();
  return UpdateMesh(AdjustToPixels(rect.LocalBox(), pixelsPerUnit), pixelsPerUnit,
                    rect.Parts().gradient);
}

Graphic::~Graphic() { NoteCanvasTreeChange(); }

void Graphic::OnEnable() { NoteCanvasTreeChange(); }

void Graphic::OnDisable() { NoteCanvasTreeChange(); }

void Graphic::Describe(Fields& fields) {
  fields.Add("color", color);
  fields.Add("hitTest", hitTest);
}

const UiMesh& Graphic::UpdateMesh(const UiBox& box, float pixelsPerUnit, const Gradient* gradient) {
  Inputs inputs{box, pixelsPerUnit, color};
  // Other graphics of the object leave `ramp` empty, so a change of the gradient does not rebuild
  // them.
  if (IfEnabled(gradient) && UiRect::Of(*this).Parts().graphics.front() == this) {
    inputs.ramp = {gradient->first, gradient->second, gradient->vertical};
  }
  Watch(seen_, inputs);
  // Has to precede the test of `dirty_`, which a Watch in the subclass may set.
  WatchFields();
  if (!dirty_) return mesh_;

  // Cleared before BuildMesh, so that a MarkDirty during the build still counts for the next call.
  dirty_ = false;
  meshId_ = ++Service<MeshIds>().last;
  mesh_.vertices.clear();
  mesh_.texture = nullptr;
  if (!box.Empty()) BuildMesh(mesh_, box);
  if (inputs.ramp) ApplyRamp(*inputs.ramp);
  return mesh_;
}

void Graphic::ApplyRamp(const Ramp& ramp) {
  for (UiVertex& vertex : mesh_.vertices) {
    const Vec2 place =
        glm::clamp((Vec2(vertex.position) - seen_.box.min) / seen_.box.Size(), 0.0f, 1.0f);
    // y grows upwards, so `1 - place.y` puts `first` at the top.
    const Color tint = Lerp(ramp.first, ramp.second, ramp.vertical ? 1 - place.y : place.x);
    vertex.color = ToUiColor(Vec4(vertex.color) / 255.0f * Vec4(tint.r, tint.g, tint.b, tint.a));
  }
}

UiBox AdjustToPixels(const UiBox& box, float pixelsPerUnit) {
  if (box.Empty()) return box;
  // At 2 pixels per unit, 10.3 units make 20.6 pixels, rounded to 21, which is 10.5 units.
  return {box.min,
          box.min + glm::max(glm::round(box.Size() * pixelsPerUnit), 1.0f) / pixelsPerUnit};
}

}  // namespace corvane
