/*
 * Switches a raw image between a selected and an unselected look. A button with styles takes its
 * pair of textures from two parallel lists on waking; the start then draws the present state, and
 * later state changes redraw through `Show`. The simpler button sets its one picture on waking and
 * afterwards changes only the opacity.
 */
#include "ui/select_image_button.h"

#include <algorithm>

#include "data/set_texture_extensions.h"

namespace corvane {

void SelectImageButton::SetStyleIndex(int index) {
  const auto style = static_cast<size_t>(index);
  // A negative index turns into a huge unsigned number, so this one test refuses it too. With
  // lists of 3 and 2 entries, only 0 and 1 pass.
  if (style >= std::min(selectTextureStyleList.size(), unselectTextureStyleList.size())) {
    Fail("'{}' has no style {}", Object().Path(), index);
  }
  useStyleIndex = index;
  if (selectTextureStyleList[style]) selectTexture = selectTextureStyleList[style];
  if (unselectTextureStyleList[style]) unSelectTexture = unselectTextureStyleList[style];
  Picture().texture = IsSelect() ? selectTexture : unSelectTexture;
}

void SelectImageButton::Describe(Fields& fields) {
  SelectButton::Describe(fields);
  fields.Add("selectTexture", selectTexture);
  fields.Add("unSelectTexture", unSelectTexture);
  fields.Add("selectAlpha", selectAlpha);
  fields.Add("unSelectAlpha", unSelectAlpha);
  fields.Add("_selectImageName", SelectImageName);
  fields.Add("_unSelectImageName", UnSelectImageName);
  fields.Add("subDir", subDir);
  fields.Add("mResourceUpdateType", mResourceUpdateType);
  fields.Add("isHasMoreStyle", isHasMoreStyle);
  fields.Add("useStyleIndex", useStyleIndex);
  fields.Add("selectTextureStyleList", selectTextureStyleList);
  fields.Add("unselectTextureStyleList", unselectTextureStyleList);
}

void SelectImageButton::OnWake() {
  Picture();
  if (isHasMoreStyle) SetStyleIndex(useStyleIndex);
}

// A texture wins over a name. With neither, the picture stays and only its opacity changes.
void SelectImageButton::Show(const std::shared_ptr<Texture>& texture, const std::string& name,
                             float alpha) {
  RawImage& picture = Picture();
  if (texture) {
    picture.texture = texture;
  } else if (!name.empty()) {
    SetTextureExtensions::SetTextureByResources(
        picture, AssetUtility::GetTextureAsset(name, subDir, mResourceUpdateType));
  }
  picture.color = kWhite.WithAlpha(alpha);
}

void AlphaImageButton::Describe(Fields& fields) {
  SelectButton::Describe(fields);
  fields.Add("image", image);
  fields.Add("selectAlpha", selectAlpha);
  fields.Add("unSelectAlpha", unSelectAlpha);
}

void AlphaImageButton::OnWake() {
  RawImage& picture = Picture();
  // Without an image, the raw image keeps the texture it already has.
  if (image) picture.texture = image;
}

}  // namespace corvane
