/*
 * Opens an SDL window with an OpenGL ES 3 context, shows finished frames and keeps the sound queue
 * filled. `Library` is the first member of `Window`, so SDL starts before the window is made and
 * quits after the context and window are gone. A missing window or context fails the constructor,
 * whereas missing sound is tolerated.
 */
#include "app/window.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/core/error.h"

namespace corvane::devhost {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSoundFrames = 1024;

SDL_AudioDeviceID OpenSpeaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec format{};
  format.freq = kSampleRate;
  format.format = AUDIO_S16SYS;
  format.channels = 2;
  format.samples = kSoundFrames;
  const SDL_AudioDeviceID speaker = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  // SDL opens a device paused. With no callback given, it plays just what `PlaySound` queues.
  if (speaker != 0) SDL_PauseAudioDevice(speaker, 0);
  return speaker;
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

Window::Library::Library() {
  // Hints go before `SDL_Init`. This one leaves SIGINT and SIGTERM to the process, where SDL would
  // turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot use the display: {}", SDL_GetError());
}

bool Window::HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

Window::Window(int width, int height, bool paced) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  window_.reset(SDL_CreateWindow("Corvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                 height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  // A failed window leaves the context null as well, so one test covers both.
  if (!context_) Fail("cannot open an OpenGL ES 3 window: {}", SDL_GetError());
  SDL_GL_SetSwapInterval(paced ? 1 : 0);
  speaker_ = OpenSpeaker();
}

void Window::Present() {
  SDL_GL_SwapWindow(window_.get());
  // A scripted run polls no `Controls`, so pumping here keeps its window responsive.
  SDL_PumpEvents();
}

void Window::PlaySound(api::Module& module) const {
  std::array<std::int16_t, 2 * kSoundFrames> samples{};
  // A block is 2 * 1024 samples of 2 bytes, 4096 bytes in all. The loop tops the queue up to three
  // blocks, 12288 bytes or about 70 ms of sound.
  while (speaker_ != 0 && SDL_GetQueuedAudioSize(speaker_) < 3 * sizeof samples) {
    module.MixAudio(samples, kSampleRate);
    if (SDL_QueueAudio(speaker_, samples.data(), sizeof samples) != 0) return;
  }
}

}  // namespace corvane::devhost
