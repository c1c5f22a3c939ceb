#pragma once

#include "engine/canvas/ui_image.h"

namespace corvane {

/// The look of a rounded rectangle; lengths are canvas units.
struct RoundedRectStyle {
  /// The direction in which `fillAmount` of the rectangle is drawn.
  enum class FillStyle {
    None = 0,
    HorizontalForward,
    HorizontalBackwards,
    VerticalForward,
    VerticalBackwards
  };

  Color fillColor = kWhite;  ///< Multiplied by the graphic's colour, as is the border's.
  Color borderColor = kBlack;
  Color shadowColor{0, 0, 0, 0.5f};
  float borderThickness = 3;
  float roundedValue = 10;  ///< The corner radius.
  float shadowBlur = 10;
  Vec2 shadowOffset{5, -5};
  float shadowScale =
      10;  ///< How far the shadow reaches with `manualShadowScale`; else half its blur.
  bool enableShadow = false;
  bool enableBorder = true;
  bool manualShadowScale = false;
  bool applySpriteToBorder = false;
  FillStyle fillStyle = FillStyle::None;

  bool operator==(const RoundedRectStyle&) const = default;
};

/// An image with round corners, a border and a soft shadow: at most three quads, curved by the
/// shading. Set its fields freely. Touches on the corners that are cut away pass through.
class RoundedRect final : public UiImage, public RoundedRectStyle {
 public:
  void SetEnableBorder(bool enable) { enableBorder = enable; }

  bool HitsAt(Vec2 local) override;
  void Describe(Fields& fields) override;

 protected:
  void BuildMesh(UiMesh& mesh, const UiBox& box) override;
  void WatchFields() override;

 private:
  /// As fractions of the rectangle.
  UiBox FilledPart() const;

  RoundedRectStyle seenStyle_;
};

}  // namespace corvane
