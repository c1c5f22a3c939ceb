/*
 * Turns an object's position and rotation and the lens settings into view and projection matrices,
 * and registers the camera with `Graphics` while it is enabled. `ScreenView` and `TargetView`
 * share `ViewOf` and differ in size and lens shift. `ScreenRay` undoes the projection that
 * `ScreenView` builds, so the two must change together.
 */
#include "engine/gfx/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/services.h"
#include "engine/gfx/graphics.h"
#include "engine/scene/fields.h"
#include "engine/scene/screen.h"
#include "engine/scene/tree_builder.h"

namespace corvane {
namespace {

/// A number whose bits are the layers, or a list of layers.
uint32_t ReadMask(const FieldValue& source) {
  if (!source.IsList()) return static_cast<uint32_t>(source.As<int>());
  uint32_t mask = 0;
  // Layers 0 and 3 give binary 1001, that is 9; an empty list gives 0, which sees nothing.
  for (const FieldValue& layer : source.Elements()) mask |= 1U << ReadLayer(layer);
  return mask;
}

}  // namespace

Camera* Camera::Main() { return Service<Graphics>().TopCamera(); }

CameraView Camera::ScreenView() const {
  const Screen& screen = Service<Screen>();
  return ViewOf({screen.width, screen.height}, lensShift);
}

CameraView Camera::TargetView(glm::ivec2 size) const { return ViewOf(size, Vec2(0)); }

CameraView Camera::ViewOf(glm::ivec2 size, Vec2 shift) const {
  // The inverse of the object's placement: the position is subtracted first, then the conjugate
  // undoes the rotation, which holds for unit quaternions.
  const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Object().WorldRotation())),
                                   -Object().WorldPosition());
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  Mat4 projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
  // With a narrowest aspect of 1.5 and a picture of 0.75, both scales halve: the width seen is
  // that of a 1.5 picture, and the height seen doubles. The default of 0 never gets here.
  if (aspect < narrowestAspect) {
    projection[0].x *= aspect / narrowestAspect;
    projection[1].y *= aspect / narrowestAspect;
  }
  // This column is multiplied by the depth, which the perspective division takes out again, so the
  // shift is the same at every distance. Clip space is 2 wide, hence the factor: 0.25 moves the
  // picture by a quarter of the screen.
  projection[2] += Vec4(2.f * shift, 0, 0);
  return {this, view, projection, size, mask};
}

Ray Camera::ScreenRay(Vec2 position) const {
  const CameraView view = ScreenView();
  const Vec2 centred = 2.f * (position / Vec2(view.size) - lensShift) - 1.f;
  // Dividing by the projection's scales gives the point at depth 1 that is drawn at this position;
  // the shift has been taken out above.
  const Vec3 ahead(centred / Vec2(view.projection[0].x, view.projection[1].y), 1);
  return {Object().WorldPosition(), Object().WorldRotation() * glm::normalize(ahead)};
}

Image Camera::Render(int width, int height) const {
  if (width < 1 || height < 1) Fail("cannot render a picture of {} x {} pixels", width, height);
  return Service<Graphics>().Capture(TargetView({width, height}));
}

void Camera::Describe(Fields& fields) {
  if (fields.Add("fieldOfView", fieldOfView) && (fieldOfView <= 0 || fieldOfView >= 180)) {
    Fail("field 'fieldOfView': {} is not between 0 and 180", fieldOfView);
  }
  fields.Add("narrowestAspect", narrowestAspect);
  const bool nearGiven = fields.Add("nearClip", nearClip);
  // `farClip` is read first in the condition; with `nearGiven` in front, the short circuit would
  // skip reading it. Either plane may be given alone, and is then compared with the other's
  // current value.
  if ((fields.Add("farClip", farClip) || nearGiven) && (nearClip <= 0 || farClip <= nearClip)) {
    Fail("nothing lies between the clip planes {} and {}", nearClip, farClip);
  }
  fields.AddCustom("mask", [this](const FieldValue& value) { mask = ReadMask(value); });
  fields.Add("order", order);
  fields.Add("clear", clear, {{"color", Clear::Color}, {"depth", Clear::Depth}});
  fields.Add("background", background);
  fields.Add("lensShift", lensShift);
}

void Camera::OnEnable() { Service<Graphics>().Add(*this); }

void Camera::OnDisable() { Service<Graphics>().Remove(*this); }

}  // namespace corvane
