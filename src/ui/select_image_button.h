#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/asset_utility.h"
#include "engine/canvas/ui_image.h"
#include "ui/select_button.h"

namespace corvane {

/// Shows a picture for each state in the raw image of its object.
class SelectImageButton : public SelectButton {
 public:
  std::shared_ptr<Texture> selectTexture;
  std::shared_ptr<Texture> unSelectTexture;
  float selectAlpha = 1;
  float unSelectAlpha = 1;
  /// Loaded from the textures in `subDir` for a state without a texture; empty keeps the picture.
  std::string SelectImageName;
  std::string UnSelectImageName;
  std::optional<std::string> subDir;
  int mResourceUpdateType = AssetUtility::kUpdateOnLoad;
  /// Takes its textures from the two lists on waking.
  bool isHasMoreStyle = false;
  std::vector<std::shared_ptr<Texture>> selectTextureStyleList;
  std::vector<std::shared_ptr<Texture>> unselectTextureStyleList;

  void UpdateVisible() { UpdateState(); }
  /// Takes the textures at `index` of both lists; a null entry keeps the present one.
  void SetStyleIndex(int index);

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnStart() override { UpdateState(); }

 protected:
  void UpdateSelect() override { Show(selectTexture, SelectImageName, selectAlpha); }
  void UpdateUnSelect() override { Show(unSelectTexture, UnSelectImageName, unSelectAlpha); }

 private:
  RawImage& Picture() const { return Object().GetOrAdd<RawImage>(); }
  void Show(const std::shared_ptr<Texture>& texture, const std::string& name, float alpha);

  int useStyleIndex = 0;
};

/// Shows one picture in the raw image of its object, with an opacity for each state.
class AlphaImageButton final : public SelectButton {
 public:
  std::shared_ptr<Texture> image;
  float selectAlpha = 1;
  float unSelectAlpha = 1;

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnStart() override { UpdateState(); }

 protected:
  void UpdateSelect() override { Picture().color = kWhite.WithAlpha(selectAlpha); }
  void UpdateUnSelect() override { Picture().color = kWhite.WithAlpha(unSelectAlpha); }

 private:
  RawImage& Picture() const { return Object().GetOrAdd<RawImage>(); }
};

}  // namespace corvane
