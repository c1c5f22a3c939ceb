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

 private:
  Services services_;
};

}  // namespace corvane
