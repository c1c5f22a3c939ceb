#pragma once

#include "engine/core/services.h"

namespace corvane {

/// One run of the engine: it owns every service and steps them. At most one exists at a time, and
/// only one thread at a time, the main thread, uses it.
class Engine {
 public:
  /// Registers the engine's own components and asset decoders.
  Engine();
  /// Destroys every scene object, then the services.
  ~Engine();

  /// Runs one frame, `seconds` after the last. Without `draw` nothing reaches the screen, and no GL
  /// context is needed.
  void RunFrame(double seconds, bool draw = true);

  /// Whether a load, a download or a web request has yet to be answered.
  bool IsLoading() const;

  /// Makes every frame wait for the loads, downloads and web requests in flight, also for those
  /// that its own updates began, so that runs repeat. For scripts and tests.
  bool lockstep = false;

 private:
  void DeliverLoads() const;

  Services services_;
};

}  // namespace corvane
