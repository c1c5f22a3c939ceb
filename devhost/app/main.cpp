/*
 * Runs the host either by playing a script or in real time until the window is closed or a signal
 * arrives. `main` parses the command line, which yields either an exit code to return at once or
 * the settings for `Run`. `Run` makes the window, if there is to be one, then the host, and passes
 * both to one of the two play functions. Exceptions from any of these steps end in `main` as a
 * line on stderr and exit code 1.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "app/command_line.h"
#include "app/controls.h"
#include "app/window.h"
#include "engine/core/error.h"
#include "host/script_runner.h"

namespace corvane::devhost {
namespace {

using Clock = std::chrono::steady_clock;

/// Longer stalls, such as a dragged window, do not count as game time.
constexpr double kLongestFrameSeconds = 0.1;
/// Paces the frames where the display does not.
constexpr std::chrono::microseconds kShortestFrame{16'000};

// Written by the signal handler and read by the loop in `PlayApp`, hence the type that the
// language lets a handler write.
volatile std::sig_atomic_t interrupted = 0;

void PlayScript(const std::string& script, DevHost& host, std::optional<Window>& window) {
  std::ifstream file;
  if (script != "-") file.open(script);
  // For "-" the file is never opened, so the stream stays good and standard input is used.
  // Directories need their own test, since opening one for reading can succeed on Linux.
  if (!file || (file.is_open() && std::filesystem::is_directory(script)))
    Fail("cannot read the script {}", script);
  if (window) host.onDrawn = [&] { window->Present(); };
  ScriptRunner runner(host);
  host.Start();
  runner.Play(script == "-" ? std::cin : file, std::cout);
}

/// Runs in real time until the window is closed or the process is told to end.
void PlayApp(Scene scene, DevHost& host, std::optional<Window>& window) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
  SocialApp app(host, scene);
  Controls controls(host, app);
  host.Start();
  for (Clock::time_point last = Clock::now(); interrupted == 0;) {
    const Clock::time_point now = Clock::now();
    const double seconds =
        std::min(std::chrono::duration<double>(now - last).count(), kLongestFrameSeconds);
    last = now;
    app.Frame(seconds);
    if (window) {
      window->Present();
      window->PlaySound(host.module());
      if (!controls.Poll(seconds)) return;
    }
    // Measured from the start of the frame: after 10 ms of work about 6 ms of sleep remain, after
    // 20 ms none.
    std::this_thread::sleep_until(now + kShortestFrame);
  }
}

void Run(CommandLine line) {
  HostOptions& options = line.host;
  // Without a display a script falls back to headless, while a run without one is an error unless
  // headless was asked for.
  if (!options.headless && !Window::HasDisplay()) {
    if (!line.script) Fail("there is no display; try --headless with --script, or scripts/run");
    options.headless = true;
  }
  // Declared before the host and so destroyed after it: the OpenGL context outlives the host, as
  // does the window that `onDrawn` refers to.
  std::optional<Window> window;
  if (!options.headless) window.emplace(options.width, options.height, !line.script);
  DevHost host(options);
  if (line.script) return PlayScript(*line.script, host, window);
  PlayApp(line.scene, host, window);
}

}  // namespace
}  // namespace corvane::devhost

int main(int argc, char** argv) {
  using namespace corvane::devhost;
  try {
    const auto parsed = ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    Run(std::get<CommandLine>(parsed));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "corvane-host: {}\n", error.what());
    return 1;
  }
}
