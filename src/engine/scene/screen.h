#pragma once

namespace corvane {

/// The size of the embedder's surface in pixels, a service. Both are at least 1.
struct Screen {
  int width = 540;
  int height = 960;
};

}  // namespace corvane
