#pragma once

#include <array>
#include <vector>

#include "bake/kit/shape.h"

namespace corvane::bake {

/// An upright tube through oval rings, running on unchanged above the first and below the last.
class Loft {
 public:
  struct Ring {
    float y;
    float halfWidth;
    /// The z of its front and of its back.
    float front;
    float back;
    float x = 0;
  };

  /// `rings` go from the top down.
  explicit Loft(const std::vector<Ring>& rings);

  float operator()(vec3 p) const;

 private:
  static constexpr int kSamples = 256;

  float bottom_;
  float step_;
  /// The centre's x and z, and the radii along x and z.
  std::array<vec4, kSamples + 1> sections_;
};

}  // namespace corvane::bake
