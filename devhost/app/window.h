#pragma once

#include <SDL.h>

#include <memory>

#include "corvane/corvane.h"

namespace corvane::devhost {

/// A desktop window whose OpenGL ES 3 context is current, and the sound device beside it.
class Window {
 public:
  /// Whether there is a desktop to open a window on.
  static bool HasDisplay();

  /// With `paced`, `Present` waits for the display's refresh.
  Window(int width, int height, bool paced);

  void Present();
  /// Tops the sound device's queue up from the module's mixer.
  void PlaySound(api::Module& module) const;

 private:
  struct Library {
    Library();
    ~Library() { SDL_Quit(); }
  };

  Library library_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
  SDL_AudioDeviceID speaker_ = 0;  ///< 0 on a machine without sound.
};

}  // namespace corvane::devhost
