#pragma once

#include <memory>

#include "engine/canvas/edges.h"
#include "engine/canvas/graphic.h"
#include "engine/gfx/texture.h"

namespace corvane {

/// A whole texture as the picture of an image. Two sprites of one texture are told apart by
/// address.
struct Sprite {
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture) {
    return std::make_shared<Sprite>(Sprite{std::move(texture)});
  }

  /// In pixels.
  Vec2 Size() const { return texture ? Vec2(texture->Size()) : Vec2(0); }

  std::shared_ptr<Texture> texture;
};

/// A sprite, by the path of its picture.
void ReadField(const FieldValue& source, std::shared_ptr<Sprite>& sprite);

/// What a picture does in a rectangle of another shape.
enum class PictureFit { Stretch, Contain, Cover };

/// What images and raw images share.
class PictureGraphic : public Graphic {
 public:
  PictureFit fit = PictureFit::Stretch;

  /// The texture that it shows, or null.
  virtual std::shared_ptr<Texture> ShownTexture() const = 0;
  /// Gives the rectangle one unit for each pixel of the picture, when there is one.
  void SetNativeSize();

  void Describe(Fields& fields) override;

 protected:
  void BuildMesh(UiMesh& mesh, const UiBox& box) override;
  void WatchFields() override;
  /// The largest box of the texture's shape in the middle of `box`.
  UiBox Contained(const Texture& texture, const UiBox& box) const;

 private:
  std::shared_ptr<Texture> seenTexture_;
  PictureFit seenFit_ = PictureFit::Stretch;
};

/// A sprite, whole or sliced, or a plain colour; "Image" in templates.
class UiImage : public PictureGraphic {
 public:
  std::shared_ptr<Sprite> sprite;
  Edges border;           ///< Pixels at the sprite's sides that are not stretched.
  float borderScale = 1;  ///< Units to each of them.
  float fillAmount = 1;   ///< 0 to 1, for subclasses that draw a part of themselves.
  bool hideWhenEmpty = false;

  std::shared_ptr<Texture> ShownTexture() const override {
    return sprite ? sprite->texture : nullptr;
  }
  void Describe(Fields& fields) override;

 protected:
  void BuildMesh(UiMesh& mesh, const UiBox& box) override;
  void WatchFields() override;

 private:
  void BuildSlices(UiMesh& mesh, const UiBox& box) const;

  Edges seenBorder_;
  Vec3 seenNumbers_{0};
};

/// A texture; nothing while there is none.
class RawImage final : public PictureGraphic {
 public:
  std::shared_ptr<Texture> texture;

  std::shared_ptr<Texture> ShownTexture() const override { return texture; }
  void Describe(Fields& fields) override;
};

}  // namespace corvane
