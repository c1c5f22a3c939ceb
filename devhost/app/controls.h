#pragma once

#include <SDL.h>

#include <string>

#include "host/dev_host.h"
#include "host/social_app.h"

namespace corvane::devhost {

/// Turns the window's events into fingers, typing and host messages.
class Controls {
 public:
  /// The keys, for `--help`.
  static std::string Help();

  Controls(DevHost& host, SocialApp& app) : host_(host), app_(app) {}

  /// Handles the events since the last frame; false once the window was closed.
  bool Poll(double seconds);

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(SDL_Keycode key);
  void HandleWindow(const SDL_WindowEvent& event);
  void Pinch(double seconds);

  DevHost& host_;
  SocialApp& app_;
  Point centre_{static_cast<float>(host_.options().width) / 2,
                static_cast<float>(host_.options().height) / 2};
  float wheelTravel_ = 0;  ///< Pixels that the two fingers have yet to move apart.
  float spread_ = 0;       ///< Between them; 0 while they are up.
  double wheelRest_ = 0;
};

}  // namespace corvane::devhost
