#pragma once

#include <cstdint>
#include <optional>

#include "engine/canvas/ui_rect.h"
#include "engine/core/color.h"
#include "engine/gfx/ui_mesh.h"

namespace corvane {

/// Two colours that multiply the first graphic of the object.
class Gradient final : public Component {
 public:
  Color first;            ///< On the left, or at the top.
  Color second = kBlack;  ///< On the right, or at the bottom.
  bool vertical = false;

  void Describe(Fields& fields) override;
};

/// Something that a canvas draws in its object's rectangle. The public fields of the toolkit's
/// graphics can be set freely: the mesh is rebuilt when, and only when, one has changed.
class Graphic : public Component {
 public:
  Color color;
  bool hitTest = true;  ///< Whether it catches touches.

  /// Has the mesh rebuilt; a subclass calls it after changing fields of its own.
  void MarkDirty() { dirty_ = true; }
  /// The mesh as it is drawn on the screen now.
  const UiMesh& CurrentMesh();

  /// Whether a point inside the rectangle, given from its pivot, is on the graphic.
  virtual bool HitsAt(Vec2 /*local*/) { return true; }
  /// The size that a layout or a fitted rectangle takes from it.
  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeightAt(float /*width*/) { return 0; }

  ~Graphic() override;
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// For the canvas: brings the mesh up to date for a box of whole pixels.
  const UiMesh& UpdateMesh(const UiBox& box, float pixelsPerUnit, const Gradient* gradient);
  /// Never the same for two different meshes, of any graphics.
  uint64_t MeshId() const { return meshId_; }

 protected:
  /// Fills `mesh`, which is empty. `box` is the rectangle around the pivot, adjusted to whole
  /// pixels.
  virtual void BuildMesh(UiMesh& mesh, const UiBox& box) = 0;
  /// Asked before every draw: the place to compare fields with Watch.
  virtual void WatchFields() {}

  /// Marks the graphic dirty, and says so, when `now` is not what `seen` remembers.
  template <class T>
  bool Watch(T& seen, const T& now) {
    if (seen == now) return false;
    seen = now;
    return dirty_ = true;
  }

  /// Of the mesh being built.
  float PixelsPerUnit() const { return seen_.pixelsPerUnit; }

 private:
  struct Ramp {
    Color first, second;
    bool vertical = false;
    bool operator==(const Ramp&) const = default;
  };
  struct Inputs {
    UiBox box;
    float pixelsPerUnit = 1;
    Color color;
    std::optional<Ramp> ramp;
    bool operator==(const Inputs&) const = default;
  };

  void ApplyRamp(const Ramp& ramp);

  Inputs seen_;
  bool dirty_ = true;
  uint64_t meshId_ = 0;
  UiMesh mesh_;
};

/// Draws nothing and catches touches.
class HitArea final : public Graphic {
 protected:
  void BuildMesh(UiMesh& /*mesh*/, const UiBox& /*box*/) override {}
};

inline UiColor ToUiColor(const Color& color) {
  return ToUiColor(Vec4(color.r, color.g, color.b, color.a));
}

/// `box` with the same lowest corner and a size of whole pixels, at least one unless it is empty.
UiBox AdjustToPixels(const UiBox& box, float pixelsPerUnit);

}  // namespace corvane
