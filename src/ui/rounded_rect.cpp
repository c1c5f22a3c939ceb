/*
 * Draws a rounded rectangle as up to three quads, for the shadow, the fill and the border, and
 * tests hits against its rounded corners. The quads stay rectangular: `BuildMesh` hands size,
 * radius and border width to the rounded shading through the vertex channels. `FilledPart` says
 * which share of the box is shown.
 */
#include "ui/rounded_rect.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace corvane {

bool RoundedRect::HitsAt(Vec2 local) {
  const UiBox box = UiRect::Of(*this).LocalBox();
  const Vec2 half = box.Size() / 2.0f;
  // The radius cannot exceed half the shorter side: a box of 100 by 40 with a `roundedValue` of 30
  // uses 20.
  const float radius = std::min({roundedValue, half.x, half.y});
  // The absolute value folds the four corners into one. In that box the corner's centre lies at
  // (30, 0) from the middle, so the point (45, 15) gives (15, 15), whose length of about 21 is
  // beyond the radius of 20 and misses.
  const Vec2 fromCornerCentre = glm::abs(local - box.At(Vec2(0.5f))) - (half - radius);
  const bool inCorner = fromCornerCentre.x > 0 && fromCornerCentre.y > 0;
  return !inCorner || glm::length(fromCornerCentre) < radius;
}

void RoundedRect::Describe(Fields& fields) {
  UiImage::Describe(fields);
  fields.Add("fillColor", fillColor);
  fields.Add("borderColor", borderColor);
  fields.Add("shadowColor", shadowColor);
  fields.Add("borderThickness", borderThickness);
  fields.Add("roundedValue", roundedValue);
  fields.Add("shadowBlur", shadowBlur);
  fields.Add("shadowOffset", shadowOffset);
  fields.Add("shadowScale", shadowScale);
  fields.Add("enableShadow", enableShadow);
  fields.Add("enableBorder", enableBorder);
  fields.Add("manualShadowScale", manualShadowScale);
  fields.Add("applySpriteToBorder", applySpriteToBorder);
  fields.Add("fillStyle", fillStyle);
}

void RoundedRect::BuildMesh(UiMesh& mesh, const UiBox& area) {
  mesh.shading = UiShading::Rounded;
  mesh.texture = ShownTexture();
  if (!mesh.texture && hideWhenEmpty) return;

  const UiBox box =
      mesh.texture && fit == PictureFit::Contain ? Contained(*mesh.texture, area) : area;
  // `part` is in shares of the box and `filled` is the same cut in its units: a quarter filled
  // forward on a width of 200 covers the left 50.
  const UiBox part = FilledPart();
  const UiBox filled{box.At(part.min), box.At(part.max)};
  const auto addQuad = [&](const UiBox& place, const Color& tint, float z, Vec2 kind) {
    const auto quad = mesh.AddQuad(place, ToUiColor(tint), part);
    for (UiVertex& vertex : quad) {
      vertex.position.z = z;
      // The size of the whole box, not of the cut quad, so a partial fill does not change the
      // shape that is described to the shading.
      vertex.channel1 = box.Size();
      vertex.channel2 = {roundedValue, enableBorder ? borderThickness : 0};
      // Tells the quads apart: (0, 1) is the shadow, (0, 0) the fill and (1, 0) the border.
      vertex.channel3 = kind;
    }
    return quad;
  };

  if (enableShadow) {
    // How far the shadow extends on each side: a blur of 20 gives 10, unless the scale is set by
    // hand.
    const float reach = manualShadowScale ? shadowScale : shadowBlur / 2;
    addQuad({filled.min - reach + shadowOffset, filled.max + reach + shadowOffset}, shadowColor,
            shadowBlur, {0, 1});
  }
  const auto fill = addQuad(filled, fillColor * color, 0, {0, 0});
  // Only the fill's corners get normals of their own here.
  fill[0].normal = {1, 0, 0};
  fill[1].normal = {0, 1, 0};
  fill[2].normal = {0, 1, 1};
  fill[3].normal = {0, 0, 1};
  if (enableBorder) addQuad(filled, borderColor * color, applySpriteToBorder ? 1 : 0, {1, 0});
}

void RoundedRect::WatchFields() {
  UiImage::WatchFields();
  Watch<RoundedRectStyle>(seenStyle_, *this);
}

UiBox RoundedRect::FilledPart() const {
  switch (fillStyle) {
    case FillStyle::HorizontalForward:
      return {{0, 0}, {fillAmount, 1}};
    case FillStyle::HorizontalBackwards:
      // Backwards keeps the far end: an amount of 0.25 shows the shares from 0.75 to 1.
      return {{1 - fillAmount, 0}, {1, 1}};
    case FillStyle::VerticalForward:
      return {{0, 0}, {1, fillAmount}};
    case FillStyle::VerticalBackwards:
      return {{0, 1 - fillAmount}, {1, 1}};
    default:
      // Any other style shows the whole box, whatever `fillAmount` says.
      return kWholePicture;
  }
}

}  // namespace corvane
