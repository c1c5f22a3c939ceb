#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/texture_disk_cache.h"
#include "engine/core/signal.h"
#include "engine/gfx/texture.h"
#include "engine/scene/component.h"
#include "framework/object_pools.h"
#include "framework/web_requests.h"

namespace corvane {

/// A request for a picture on one target, which it holds weakly.
class ISetTexture2dObject {
 public:
  virtual ~ISetTexture2dObject() = default;

  /// Tells targets apart; null once the target is gone.
  virtual const void* Target() const = 0;
  /// What the target shows now; null for nothing, and once it is gone.
  virtual const Texture* ShownTexture() const = 0;
  virtual void SetTexture(std::shared_ptr<Texture> texture) = 0;

  bool IsCanRelease(const Texture* given) const { return ShownTexture() != given; }

  std::string Texture2dFilePath;  ///< The key: an asset path or a web address.
};

/// Puts pictures on images, raw images and materials; use it through `SetTextureExtensions`.
///
/// There is one texture per key, shared through a pool. A target that asks again before its picture
/// has come gets only the last one, and a request that fails leaves it as it was. Every 30 seconds
/// the textures that their targets no longer show go back to the pool, which frees them later.
class TextureSetComponent : public Component {
 public:
  using Request = std::shared_ptr<ISetTexture2dObject>;

  void SetTextureByResources(const Request& request);
  /// The download is also stored in the disk cache under `saveName`, unless that is empty.
  void SetTextureByNetwork(const Request& request, const std::string& saveName);
  /// The key is a name in the disk cache.
  void SetTextureByFileSystem(const Request& request);
  /// Like `SetTextureByNetwork`, but looks in the disk cache first.
  void SetTextureByNetworkAsync(const Request& request, const std::string& saveName);
  /// Like `SetTextureByResources`, but logs a failure.
  void SetTextureByResourcesAsync(const Request& request);

  /// The sweep.
  void ReleaseUnused();

  /// Null when the disk cache has no picture of that name.
  std::shared_ptr<Texture> GetTextureFromFileSystem(std::string_view name) const;
  bool HasFile(std::string_view name) const { return diskCache_.HasFile(name); }
  /// Stores it as a PNG file.
  bool SaveTexture(std::string_view name, const Texture& texture);
  bool SaveTexture(std::string_view name, ByteSpan bytes) { return diskCache_.Write(name, bytes); }

  void OnWake() override;
  void OnFrame() override;

 private:
  enum class TextureLoad { FromFileSystem, FromNet, FromResource };
  struct TextureItemObject;
  struct WebGetTextureData;
  /// A texture that was given to a target; it holds one spawn of its key.
  struct LoadTextureObject {
    Request Texture2dObject;
    const Texture* Texture2D;
  };

  /// Makes `request` its target's latest, and answers it from the pool. False when that lacks it.
  bool Begin(const Request& request);
  bool IsPending(const Request& request) const;
  /// Pools and applies `texture`, unless the request has been replaced meanwhile.
  void Complete(const Request& request, std::shared_ptr<Texture> texture, TextureLoad source);
  void SetTexture(const Request& request, const std::shared_ptr<Texture>& texture);

  void LoadFromResources(const Request& request, bool logFailure);
  void OnWebRequestSuccess(const WebRequestSucceeded& event);
  Routine Download(Request request, std::string saveName);
  void DecodeDownload(const Request& request, std::string saveName, std::string bytes);

  ObjectPool<TextureItemObject>* texturePool_ = nullptr;
  TextureDiskCache diskCache_;
  std::vector<Request> pending_;  // At most one per target.
  std::vector<LoadTextureObject> applied_;
  Subscription webSuccess_;
  float checkCanReleaseTime_ = 0;
};

namespace GameEntry {
TextureSetComponent& TextureSet();
}

}  // namespace corvane
