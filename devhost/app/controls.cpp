/*
 * Turns SDL events into touches, typing and window changes for the host, and function keys into
 * calls on the app. Poll drains the queue, then advances the pinch once, so the wheel's travel is
 * gathered by Handle and spent by Pinch. A positive spread_ means that the two pinch fingers are
 * down, and the mouse is ignored until they lift.
 */
#include "app/controls.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "host/messages.h"

namespace corvane::devhost {
namespace {

constexpr float kPixelsPerNotch = 60;
constexpr float kStartSpread = 240;
constexpr float kLeastSpread = 20;
constexpr double kLiftAfterSeconds = 0.15;

struct Shortcut {
  SDL_Keycode key;
  const char* name;
  const char* help;
  void (*run)(SocialApp& app);
};

// Both HandleKey and Help read this table, so a new row is enough to add a key and its help. The
// lambdas must capture nothing, as `run` is a plain function pointer.
constexpr Shortcut kShortcuts[] = {
    {SDLK_F1, "F1", "the editor", [](SocialApp& app) { app.Open(Scene::Editor); }},
    {SDLK_F2, "F2", "the editor, from a night club",
     [](SocialApp& app) { app.Open(Scene::NightClub); }},
    {SDLK_F3, "F3", "another user's personal show", [](SocialApp& app) { app.Open(Scene::Show); }},
    {SDLK_F4, "F4", "the live broadcast", [](SocialApp& app) { app.Open(Scene::Live); }},
    {SDLK_F5, "F5", "the next gift, over the broadcast when that is up",
     [](SocialApp& app) { app.SendGift(); }},
    {SDLK_F6, "F6", "expire the user's token, which opens the login",
     [](SocialApp& app) { app.Open(Scene::Login); }},
    {SDLK_F7, "F7", "start the live", [](SocialApp& app) { app.Send(StartLiveMessage()); }},
    {SDLK_F8, "F8", "stop or resume the face frames", [](SocialApp& app) { app.ToggleTracking(); }},
    {SDLK_F9, "F9", "recharge coins", [](SocialApp& app) { app.BuyCoins(); }},
    {SDLK_ESCAPE, "Esc", "quit to the idle screen",
     [](SocialApp& app) { app.Send(QuitMessage()); }},
};

std::array<Point, 1> FingerAt(int x, int y) {
  return {{{static_cast<float>(x), static_cast<float>(y)}}};
}

}  // namespace

std::string Controls::Help() {
  std::string help = "The mouse is a finger and the wheel a pinch. Keys:\n";
  for (const Shortcut& key : kShortcuts) help += fmt::format("  {:<5}{}\n", key.name, key.help);
  return help;
}

// False means quit: events still in the queue are dropped and the pinch does not advance.
bool Controls::Poll(double seconds) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) return false;
    Handle(event);
  }
  Pinch(seconds);
  return true;
}

void Controls::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A mouse touch during a pinch would replace its two fingers with one.
      if (event.button.button != SDL_BUTTON_LEFT || spread_ > 0) return;
      // An empty set of points lifts the finger.
      if (event.type == SDL_MOUSEBUTTONUP) return host_.Touch({});
      return host_.Touch(FingerAt(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0 || spread_ > 0) return;
      return host_.Touch(FingerAt(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      wheelTravel_ += kPixelsPerNotch * event.wheel.preciseY;
      wheelRest_ = 0;
      return;
    case SDL_TEXTINPUT:
      host_.module().Type(event.text.text);
      return;
    case SDL_KEYDOWN:
      return HandleKey(event.key.keysym.sym);
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    default:
      return;
  }
}

void Controls::HandleKey(SDL_Keycode key) {
  for (const Shortcut& shortcut : kShortcuts) {
    if (shortcut.key == key) shortcut.run(app_);
  }
  // Backspace and Return do not arrive as SDL_TEXTINPUT, so they are typed here as control
  // characters.
  if (key == SDLK_BACKSPACE) host_.module().Type("\b");
  if (key == SDLK_RETURN) host_.module().Type("\n");
}

void Controls::HandleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    host_.module().Resize(event.data1, event.data2);
    // Keeps the pinch in the middle of the resized window.
    centre_ = FingerAt(event.data1 / 2, event.data2 / 2)[0];
  }
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) host_.module().SetPaused(true);
  if (event.event == SDL_WINDOWEVENT_RESTORED) host_.module().SetPaused(false);
}

// Two fingers come down one above the other, glide by the wheel's travel, and lift when it rests or
// they meet.
void Controls::Pinch(double seconds) {
  wheelRest_ += seconds;
  const bool moving = std::abs(wheelTravel_) >= 1;
  if (spread_ == 0) {
    if (!moving) return;
    spread_ = kStartSpread;
  } else {
    // A quarter of the remaining travel per call makes the glide slow down: one notch of 60 moves
    // 15, then 11.25, then about 8.4.
    const float step = wheelTravel_ / 4;
    // Lifting at the least spread keeps the unspent travel, so a long pinch goes on with a new
    // one. Five notches inward, -300, shrink the spread from 240 to about 35 in four steps; the
    // fifth would pass 20, so the fingers lift, and the next call puts them down 240 apart with
    // about -95 still to go.
    if (spread_ + step < kLeastSpread || (!moving && wheelRest_ > kLiftAfterSeconds)) {
      spread_ = 0;
      return host_.Touch({});
    }
    spread_ += step;
    wheelTravel_ -= step;
  }
  // The upper finger stays put and only the lower one moves.
  host_.Touch(std::array{Point{centre_.x, centre_.y - kStartSpread / 2},
                         Point{centre_.x, centre_.y - kStartSpread / 2 + spread_}});
}

}  // namespace corvane::devhost
