#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "host/dev_host.h"
#include "meter.h"

namespace corvane::bench {

using Costs = std::vector<Cost>;

/// The module in the development host, run as an app runs it: every frame is drawn, 60 a second at
/// most, and none waits for a load. The back-end answers between frames, off the clock.
/// A GL context must be current.
class Session {
 public:
  explicit Session(const std::filesystem::path& content);

  /// Starts the module, and gives the milliseconds until it was ready.
  double Start();
  /// Changes the scene and lets it settle. Gives the milliseconds until the first picture that had
  /// all of the scene's entities and no cover.
  double Enter(const Json& message);

  /// One frame, after `message` unless empty. Handing it over is the host's work and off the clock;
  /// handling it is the frame's.
  Cost Frame(const std::string& message = {});
  Costs Frames(int count);
  /// Gives the frames that it took; fails when `done` stays false.
  Costs FramesUntil(std::string_view what, const std::function<bool()>& done);
  /// Leaves the finger lifted, for the next frame to see.
  void Tap(const api::Snapshot::Widget& widget);
  void Tap(std::string_view label);

  api::Snapshot State() { return host.module().Inspect(); }
  /// The type ids of the entities that can be seen.
  std::vector<int> VisibleEntities();

  devhost::DevHost host;
  /// Whether a frame waits out the rest of its 1/60 s, as on a display.
  bool paced = true;
  /// The game time of a frame.
  double frameSeconds = devhost::DevHost::kFrameSeconds;

 private:
  bool Covered();

  double clockMs_ = 0;
  bool ready_ = false;
};

}  // namespace corvane::bench
