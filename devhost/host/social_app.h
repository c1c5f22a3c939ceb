#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/json.h"
#include "host/dev_host.h"

namespace corvane::devhost {

enum class Scene { Editor, NightClub, Show, Live, Gift, Login, Debug };

/// In the order of `Scene`.
inline constexpr std::array<std::string_view, 7> kSceneNames = {
    "editor", "nightclub", "show", "live", "gift", "login", "debug"};

/// Plays the social app around the module: signs the user in, opens scenes, sells coins, keeps
/// shared pictures and streams a face while the live scene is up.
class SocialApp {
 public:
  /// Opens `first` as soon as the module is ready; `host` must outlive the app.
  SocialApp(DevHost& host, Scene first);
  ~SocialApp();

  /// Sends what is due and draws a frame.
  void Frame(double seconds);

  void Open(Scene scene);
  /// Plays the pack's next gift: over the broadcast when that is up, else in its own scene.
  void SendGift();
  void BuyCoins();
  void ToggleTracking() { tracking_ = !tracking_; }
  void Send(const Json& message);

 private:
  void Hear(const Sent& sent);
  void KeepSharedPicture(const Sent& message);
  User Companion();
  int NextGift();

  DevHost& host_;
  std::optional<Scene> first_;
  bool live_ = false;
  bool tracking_ = true;
  bool coinsStale_ = false;
  double liveSeconds_ = 0;
  std::size_t giftsSent_ = 0;
};

}  // namespace corvane::devhost
