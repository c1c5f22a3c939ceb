/*
 * Turns each call into a request object that pairs one target with a key, and hands it to
 * `GameEntry::TextureSet()`. The request does not keep its target alive, so the component can hold
 * it while a load runs and learn from a null `Target()` that the target has gone. The component
 * calls back through `SetTexture` when the picture is there, and through `ShownTexture` to find
 * out whether it is still in use.
 */
#include "data/set_texture_extensions.h"

#include <utility>

#include "data/texture_set_component.h"
#include "engine/canvas/ui_image.h"
#include "engine/core/log.h"
#include "engine/gfx/material.h"
#include "shell/core/meta_common.h"

namespace corvane::SetTextureExtensions {
namespace {

template <class Picture>
class PictureTarget : public ISetTexture2dObject {
 public:
  explicit PictureTarget(Picture& picture) : picture_(picture) {}

  const void* Target() const final { return picture_.Get(); }
  const Texture* ShownTexture() const final {
    // A target that is gone gives null here, which differs from whatever texture it was given, so
    // the component's sweep counts that texture as released.
    return picture_ ? picture_->ShownTexture().get() : nullptr;
  }

 protected:
  Ref<Picture> picture_;
};

struct SetSprite final : PictureTarget<UiImage> {
  using PictureTarget::PictureTarget;

  void SetTexture(std::shared_ptr<Texture> texture) override {
    // The sprite is made anew on each call, even for a texture that the image already shows. The
    // sweep compares textures and not sprites, so this does not disturb it.
    if (picture_) picture_->sprite = Sprite::Create(std::move(texture));
  }
};

struct SetRawImage final : PictureTarget<RawImage> {
  using PictureTarget::PictureTarget;

  void SetTexture(std::shared_ptr<Texture> texture) override {
    if (picture_) picture_->texture = std::move(texture);
  }
};

class SetMaterial final : public ISetTexture2dObject {
 public:
  // Kept as a weak pointer, so that a waiting or applied request does not prolong the material's
  // life.
  explicit SetMaterial(const std::shared_ptr<Material>& material) : material_(material) {}

  const void* Target() const override { return material_.lock().get(); }
  const Texture* ShownTexture() const override {
    const std::shared_ptr<Material> material = material_.lock();
    return material ? material->texture.get() : nullptr;
  }
  void SetTexture(std::shared_ptr<Texture> texture) override {
    if (const auto material = material_.lock()) material->texture = std::move(texture);
  }

 private:
  std::weak_ptr<Material> material_;
};

// The caller names only `Request`, as in `Create<SetSprite>(image, key)`; `Target` is deduced.
template <class Request, class Target>
TextureSetComponent::Request Create(Target& target, std::string key) {
  const auto request = std::make_shared<Request>(target);
  request->Texture2dFilePath = std::move(key);
  return request;
}

// An empty key is stopped before any request is made, so a picture that the target is already
// waiting for still arrives.
bool IsGiven(const std::string& key) {
  if (key.empty()) LogWarning("request Image URL is NUll");
  return !key.empty();
}

template <class Request, class Target>
void SetThroughDiskCache(Target& target, const std::string& address) {
  // The hash of the address is the file name in the disk cache, so the same address finds its file
  // again in a later run. The address itself remains the pool's key.
  if (!IsGiven(address)) return;
  GameEntry::TextureSet().SetTextureByNetworkAsync(Create<Request>(target, address),
                                                   MetaCommon::md5Encript(address));
}

}  // namespace

void SetSpriteByResources(UiImage& image, std::string assetPath) {
  GameEntry::TextureSet().SetTextureByResources(Create<SetSprite>(image, std::move(assetPath)));
}

void SetTextureByResources(RawImage& rawImage, std::string assetPath) {
  GameEntry::TextureSet().SetTextureByResources(
      Create<SetRawImage>(rawImage, std::move(assetPath)));
}

void SetTextureByResources(const std::shared_ptr<Material>& material, std::string assetPath) {
  GameEntry::TextureSet().SetTextureByResources(
      Create<SetMaterial>(material, std::move(assetPath)));
}

// The disk cache is not searched here, even with a `saveName`: the picture comes from the pool or
// from a download.
void SetSpriteByNetWork(UiImage& image, std::string address, const std::string& saveName) {
  GameEntry::TextureSet().SetTextureByNetwork(Create<SetSprite>(image, std::move(address)),
                                              saveName);
}

void SetTextureByNetwork(RawImage& rawImage, std::string address, const std::string& saveName) {
  GameEntry::TextureSet().SetTextureByNetwork(Create<SetRawImage>(rawImage, std::move(address)),
                                              saveName);
}

// `name` serves twice, as the pool's key and as the file name in the disk cache.
void SetTextureByFileSystem(RawImage& rawImage, std::string name) {
  GameEntry::TextureSet().SetTextureByFileSystem(Create<SetRawImage>(rawImage, std::move(name)));
}

void SetSpriteByNetworkAsync(UiImage& image, const std::string& address) {
  SetThroughDiskCache<SetSprite>(image, address);
}

void SetTextureByNetworkAsync(RawImage& rawImage, const std::string& address) {
  SetThroughDiskCache<SetRawImage>(rawImage, address);
}

void SetTextureByResourcesAsync(RawImage& rawImage, const std::string& assetPath) {
  if (!IsGiven(assetPath)) return;
  GameEntry::TextureSet().SetTextureByResourcesAsync(Create<SetRawImage>(rawImage, assetPath));
}

}  // namespace corvane::SetTextureExtensions
