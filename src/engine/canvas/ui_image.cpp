/*
 * Turns pictures into quads for the canvas mesh. PictureGraphic fits a whole texture into a box,
 * by shrinking either the drawn box or the part of the texture that is used, and relies on
 * ShownTexture of its subclasses for the picture. UiImage adds a plain colour for when there is no
 * texture, and nine slices for when there is a border. The WatchFields methods go over the values
 * that the mesh is built from.
 */
#include "engine/canvas/ui_image.h"

#include <array>

#include "engine/scene/fields.h"

namespace corvane {

void ReadField(const FieldValue& source, std::shared_ptr<Sprite>& sprite) {
  sprite = source.IsNull() ? nullptr : Sprite::Create(source.As<std::shared_ptr<Texture>>());
}

void PictureGraphic::SetNativeSize() {
  const std::shared_ptr<Texture> texture = ShownTexture();
  if (!texture) return;
  UiRect& rect = UiRect::Of(*this);
  // Both anchors move to the pivot's point of their area, so anchors 0 and 1 with pivot 0.5 become
  // 0.5. The pivot stays where it was, and sizeDelta now means the size itself.
  rect.anchorMin = rect.anchorMax = glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot);
  rect.sizeDelta = texture->Size();
}

void PictureGraphic::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("fit", fit,
             {{"stretch", PictureFit::Stretch},
              {"contain", PictureFit::Contain},
              {"cover", PictureFit::Cover}});
}

void PictureGraphic::BuildMesh(UiMesh& mesh, const UiBox& box) {
  mesh.texture = ShownTexture();
  if (!mesh.texture) return;
  UiBox drawn = box;
  UiBox uv = kWholePicture;
  if (fit == PictureFit::Contain) {
    drawn = Contained(*mesh.texture, box);
  } else if (fit == PictureFit::Cover) {
    const Vec2 scale = box.Size() / Vec2(mesh.texture->Size());
    // A box of 200 by 100 and a square texture of 100 give scales 2 and 1, so margins 0 and 0.25:
    // the full width is shown, and the height from 0.25 to 0.75.
    const Vec2 margin = (1.0f - scale / std::max(scale.x, scale.y)) / 2.0f;
    uv = {margin, 1.0f - margin};
  }
  mesh.AddQuad(drawn, ToUiColor(color), uv);
}

UiBox PictureGraphic::Contained(const Texture& texture, const UiBox& box) const {
  const Vec2 scale = box.Size() / Vec2(texture.Size());
  const Vec2 spare = box.Size() * (1.0f - std::min(scale.x, scale.y) / scale);
  // Rounded to whole pixels, and the same on both sides, so the picture stays centred.
  const Vec2 margin = glm::round(spare * PixelsPerUnit() / 2.0f) / PixelsPerUnit();
  return {box.min + margin, box.max - margin};
}

void PictureGraphic::WatchFields() {
  Watch(seenTexture_, ShownTexture());
  Watch(seenFit_, fit);
}

void UiImage::Describe(Fields& fields) {
  PictureGraphic::Describe(fields);
  fields.Add("sprite", sprite);
  fields.Add("border", border);
  fields.Add("borderScale", borderScale);
  fields.Add("fillAmount", fillAmount);
  fields.Add("hideWhenEmpty", hideWhenEmpty);
}

void UiImage::BuildMesh(UiMesh& mesh, const UiBox& box) {
  if (!ShownTexture()) {
    if (!hideWhenEmpty) mesh.AddQuad(box, ToUiColor(color));
  } else if (border == Edges{}) {
    PictureGraphic::BuildMesh(mesh, box);
  } else {
    BuildSlices(mesh, box);
  }
}

void UiImage::BuildSlices(UiMesh& mesh, const UiBox& box) const {
  mesh.texture = sprite->texture;
  // In a box too small for them the corners shrink alike on both axes, and so stay round.
  const Vec2 room = box.Size() / glm::max(border.Total(), 1.0f);
  const float scale = std::min({borderScale, room.x, room.y});
  // Borders of 20 on each side in a box 30 high give a scale of 0.75: corners of 15 meet in the
  // middle, and the row between them is empty and skipped.
  const std::array at{box.min, box.min + border.Low() * scale, box.max - border.High() * scale,
                      box.max};
  const std::array uv{Vec2(0), border.Low() / sprite->Size(), 1.0f - border.High() / sprite->Size(),
                      Vec2(1)};
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      const UiBox slice{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      if (slice.Empty()) continue;
      mesh.AddQuad(slice, ToUiColor(color), {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }
  }
}

void UiImage::WatchFields() {
  PictureGraphic::WatchFields();
  Watch(seenBorder_, border);
  Watch(seenNumbers_, Vec3(borderScale, fillAmount, hideWhenEmpty));
}

void RawImage::Describe(Fields& fields) {
  PictureGraphic::Describe(fields);
  fields.Add("texture", texture);
}

}  // namespace corvane
