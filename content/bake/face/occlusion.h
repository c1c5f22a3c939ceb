#pragma once

#include <vector>

#include "bake/kit/surface.h"

namespace corvane::bake {

/// How much of the sky reaches points near a head, for surfaces that have no distance field.
/// It keeps a depth map of the surface from each of many directions.
class SkyView {
 public:
  explicit SkyView(const Surface& surface);

  /// 0 where the surface hides the whole sky from a point that faces `normal`, 1 where none of it.
  float Openness(vec3 position, vec3 normal) const;

  /// Whether any of the sky reaches a point on or near the surface.
  bool Sees(vec3 position) const;

 private:
  struct View {
    /// Across, up, and towards the sky.
    glm::mat3 axes;
    /// For each cell, how far towards the sky the surface reaches.
    std::vector<float> heights;

    vec3 Place(vec3 position) const;
    /// How far the surface reaches beyond `position`, towards the sky.
    float Cover(vec3 position) const;
    void Draw(vec3 a, vec3 b, vec3 c);
  };

  std::vector<View> views_;
};

/// The `index`th of `count` unit vectors spread evenly over a sphere, from +X to -X.
vec3 EvenDirection(int index, int count);

}  // namespace corvane::bake
