#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/image.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace corvane {

/// A perspective view along its object's +Z, drawn over the whole screen while it is enabled. The
/// object's scale is ignored.
class Camera : public Component {
 public:
  /// `Depth` keeps what the cameras of lower order have drawn.
  enum class Clear { Color, Depth };

  /// Degrees from the bottom edge to the top one.
  float fieldOfView = 60;
  /// Width over height. A narrower picture sees more height instead of less width.
  float narrowestAspect = 0;
  float nearClip = 0.3f;
  float farClip = 200;
  /// Bit n set: layer n is drawn.
  uint32_t mask = kAllLayers;
  /// Cameras draw in rising order; equals in the order in which they were enabled.
  int order = 0;
  Clear clear = Clear::Color;
  Color background = kBlack;
  /// Moves the picture right and up by these shares of the screen. Render ignores it.
  Vec2 lensShift{0};

  /// The enabled camera that draws last, or null.
  static Camera* Main();

  /// What it sees of the screen.
  CameraView ScreenView() const;
  /// What it sees of a target of that size.
  CameraView TargetView(glm::ivec2 size) const;

  /// The ray through a screen position, in pixels from the bottom left.
  Ray ScreenRay(Vec2 position) const;

  /// Draws the world as it is now over `background`, and returns the picture. It works on a
  /// disabled camera too, and throws without a GL context.
  Image Render(int width, int height) const;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraView ViewOf(glm::ivec2 size, Vec2 shift) const;
};

}  // namespace corvane
