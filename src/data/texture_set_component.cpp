/*
 * Each request goes through `Begin`, which drops the target's older request and either answers
 * from the pool or parks the new one in `pending_`. A loader then obtains the texture and calls
 * `Complete`, which goes on only if the request is still parked, puts the texture in the pool and
 * applies it. `SetTexture` notes texture and target in `applied_`, where each pair stands for one
 * spawn in the pool. `ReleaseUnused` gives that spawn back once the target shows something else.
 */
#include "data/texture_set_component.h"

#include <algorithm>
#include <utility>

#include "data/awaitable_extensions.h"
#include "engine/core/jobs.h"
#include "engine/core/time.h"
#include "engine/gfx/png.h"
#include "shell/core/game_entry.h"
#include "shell/core/meta_log.h"

namespace corvane {
namespace {

constexpr float kCheckCanReleaseInterval = 30;
constexpr PoolSettings kPool{.autoReleaseInterval = 60, .capacity = 16, .expireTime = 60};

/// Null when the bytes are no picture. Safe on any thread.
std::shared_ptr<Texture> Decode(ByteSpan bytes, std::string_view key) {
  // A failure becomes null here, since this also runs inside a job, and `Complete` treats null as
  // a failed load.
  try {
    std::shared_ptr<Texture> texture = Texture::FromPng(bytes);
    texture->path = key;
    return texture;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

// What the pool holds for a key. The source is remembered because only a texture that came from
// the resources has to be unloaded there; the others go with their last shared pointer.
struct TextureSetComponent::TextureItemObject : PooledObject {
  TextureItemObject(std::shared_ptr<Texture> pooled, TextureLoad from)
      : texture(std::move(pooled)), source(from) {}

  void Release() override {
    if (source == TextureLoad::FromResource) GameEntry::Resource().UnloadAsset(*texture);
  }

  std::shared_ptr<Texture> texture;
  TextureLoad source;
};

// Travels with a web request as its user data and tells `OnWebRequestSuccess` whom the reply is
// for.
struct TextureSetComponent::WebGetTextureData : UserData::Record {
  Request request;
  std::string saveName;
};

void TextureSetComponent::OnWake() {
  texturePool_ = &GameEntry::ObjectPool().Create<TextureItemObject>("TexturePool", kPool);
  webSuccess_ = GameEntry::Event().Subscribe(this, &TextureSetComponent::OnWebRequestSuccess);
  diskCache_.Open();
}

void TextureSetComponent::OnFrame() {
  // Unscaled time keeps the sweep going while the game is paused or slowed.
  checkCanReleaseTime_ += Service<Time>().unscaledDelta;
  if (checkCanReleaseTime_ >= kCheckCanReleaseInterval) ReleaseUnused();
}

void TextureSetComponent::ReleaseUnused() {
  // Unspawning and erasing go together: a pair erased alone would keep its texture in the pool for
  // good, and one kept would be unspawned again at the next sweep.
  std::erase_if(applied_, [this](const LoadTextureObject& pair) {
    if (!pair.Texture2dObject->IsCanRelease(pair.Texture2D)) return false;
    texturePool_->Unspawn(pair.Texture2dObject->Texture2dFilePath);
    return true;
  });
  // A load still running for such a request comes to nothing, as `Complete` no longer finds it
  // here.
  std::erase_if(pending_, [](const Request& request) { return !request->Target(); });
  // Reset here and not in `OnFrame`, so a sweep called from outside also puts off the next one by
  // a full interval.
  checkCanReleaseTime_ = 0;
}

bool TextureSetComponent::Begin(const Request& request) {
  // Done before the pool is asked, so that a slow older load cannot replace a picture that the
  // pool supplies at once.
  std::erase_if(pending_, [&](const Request& old) { return old->Target() == request->Target(); });
  // This takes a spawn, which `SetTexture` either ties to a new pair or gives back.
  if (const TextureItemObject* pooled = texturePool_->Spawn(request->Texture2dFilePath)) {
    SetTexture(request, pooled->texture);
    return true;
  }
  pending_.push_back(request);
  return false;
}

bool TextureSetComponent::IsPending(const Request& request) const {
  return std::ranges::find(pending_, request) != pending_.end();
}

void TextureSetComponent::Complete(const Request& request, std::shared_ptr<Texture> texture,
                                   TextureLoad source) {
  // The erasure comes first, so a failed request also leaves `pending_`. A count of 0 means that
  // the target has asked for something else or has gone.
  if (std::erase(pending_, request) == 0 || !texture) return;
  auto item = std::make_unique<TextureItemObject>(std::move(texture), source);
  // `texture` was moved into the item, so it is taken from what the pool returns. `SetTexture`
  // counts on one spawn for this request, here as after `Spawn`.
  SetTexture(request, texturePool_->Register(request->Texture2dFilePath, std::move(item)).texture);
}

void TextureSetComponent::SetTexture(const Request& request,
                                     const std::shared_ptr<Texture>& texture) {
  // A recycled cell asks for the same pictures over and over; one pair for each is enough.
  const bool paired = std::ranges::any_of(applied_, [&](const LoadTextureObject& pair) {
    return pair.Texture2D == texture.get() && pair.Texture2dObject->Target() == request->Target();
  });
  // A target that asks three times for one pooled picture takes three spawns; the second and third
  // are given back here, which leaves one for the one pair.
  if (paired) {
    texturePool_->Unspawn(request->Texture2dFilePath);
  } else {
    applied_.push_back({request, texture.get()});
  }
  // Needed for an existing pair too, because the target may have shown another picture since.
  request->SetTexture(texture);
}

void TextureSetComponent::SetTextureByResources(const Request& request) {
  if (!Begin(request)) LoadFromResources(request, false);
}

void TextureSetComponent::SetTextureByResourcesAsync(const Request& request) {
  if (!Begin(request)) LoadFromResources(request, true);
}

void TextureSetComponent::LoadFromResources(const Request& request, bool logFailure) {
  AssetHandlers handlers;
  // The request is captured by value, which keeps it alive until the load ends.
  handlers.loaded = WhileAlive([=, this](auto& path, auto& asset, float, auto&) {
    if (logFailure && !IsPending(request)) MetaLog::Log(path + " load error, not exsit!");
    Complete(request, std::static_pointer_cast<Texture>(asset), TextureLoad::FromResource);
  });
  // A failed load does not call `Complete`: the request stays in `pending_` until its target asks
  // again or is gone.
  if (logFailure) {
    handlers.failed = [](auto&, LoadStatus, const std::string& message, auto&) {
      MetaLog::Log("tempAssetName load error!" + message);
    };
  }
  // Asking for the type `Texture` is what makes the static cast in `loaded` valid.
  GameEntry::Resource().LoadAsset(request->Texture2dFilePath, std::move(handlers), {},
                                  AssetTypeOf<Texture>());
}

void TextureSetComponent::SetTextureByFileSystem(const Request& request) {
  if (Begin(request)) return;
  // Reads and decodes before returning, so the target has its picture when the call ends. With no
  // such file `Complete` receives null and just drops the request.
  Complete(request, GetTextureFromFileSystem(request->Texture2dFilePath),
           TextureLoad::FromFileSystem);
}

void TextureSetComponent::SetTextureByNetwork(const Request& request, const std::string& saveName) {
  if (Begin(request)) return;
  const auto data = std::make_shared<WebGetTextureData>();
  data->request = request;
  data->saveName = saveName;
  GameEntry::WebRequest().Send({.url = request->Texture2dFilePath}, data);
}

void TextureSetComponent::OnWebRequestSuccess(const WebRequestSucceeded& event) {
  // The event reports other senders' requests as well; those carry different user data and are
  // passed over.
  if (const auto data = event.userData.As<WebGetTextureData>()) {
    DecodeDownload(data->request, data->saveName, event.body);
  }
}

void TextureSetComponent::SetTextureByNetworkAsync(const Request& request,
                                                   const std::string& saveName) {
  if (Begin(request)) return;
  if (std::shared_ptr<Texture> cached = GetTextureFromFileSystem(saveName)) {
    // `Decode` has set the path to the name in the cache; the address is put in its place, as for
    // a picture fresh from the net.
    cached->path = request->Texture2dFilePath;
    Complete(request, std::move(cached), TextureLoad::FromFileSystem);
  } else {
    StartRoutine(Download(request, saveName));
  }
}

// The parameters are values because the coroutine goes on after its caller's references have
// ended.
Routine TextureSetComponent::Download(Request request, std::string saveName) {
  const Awaitable<WebResult> reply =
      AwaitableExtensions::AddWebRequestAsync(GameEntry::WebRequest(), request->Texture2dFilePath);
  co_await reply.Done();
  if (!reply.Result().IsError) DecodeDownload(request, saveName, reply.Result().Bytes);
}

void TextureSetComponent::DecodeDownload(const Request& request, std::string saveName,
                                         std::string bytes) {
  // The target may have asked for something else during the download; this saves decoding for
  // nothing.
  if (!IsPending(request)) return;
  struct Picture {
    std::string address, bytes;
    std::shared_ptr<Texture> texture;
  };
  const auto picture =
      std::make_shared<Picture>(Picture{request->Texture2dFilePath, std::move(bytes)});
  // The job touches only `picture`, which both callbacks share, and leaves the request and the
  // component to the second one.
  Service<Jobs>().Run(
      [picture] { picture->texture = Decode(AsBytes(picture->bytes), picture->address); },
      WhileAlive([=, this, saveName = std::move(saveName)] {
        // Only bytes that decode are stored, and just as they were downloaded. This happens even
        // if the request has been replaced meanwhile, and it must precede `Complete`, which takes
        // the texture that is tested here.
        if (picture->texture && !saveName.empty()) SaveTexture(saveName, AsBytes(picture->bytes));
        Complete(request, std::move(picture->texture), TextureLoad::FromNet);
      }));
}

std::shared_ptr<Texture> TextureSetComponent::GetTextureFromFileSystem(
    std::string_view name) const {
  const std::optional<Bytes> file = diskCache_.Read(name);
  return file ? Decode(*file, name) : nullptr;
}

bool TextureSetComponent::SaveTexture(std::string_view name, const Texture& texture) {
  return SaveTexture(name, EncodePng(texture.Pixels()));
}

TextureSetComponent& GameEntry::TextureSet() { return Fetched<TextureSetComponent>(); }

}  // namespace corvane
