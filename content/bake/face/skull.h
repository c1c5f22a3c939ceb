#pragma once

#include "bake/kit/shape.h"

namespace corvane::bake {

/// The bare form of a head: everything else is laid on it. Skulls differ only in cheeks and jaw,
/// so hair and hats fit every one. Points of the face plane are (x, y) as seen from the front.
struct Skull {
  /// The widest level, from where directions are taken.
  static constexpr vec3 kCentre{0, 1.55f, 0};

  /// 2 is an egg; more keeps the width further down.
  float jawFullness = 2.5f;
  /// 0.5 is a round chin; more is pointed.
  float chinTaper = 0.58f;
  /// How far the cheeks stand out, in metres.
  float cheeks = 0.007f;
  /// How far the chin is drawn down and forward, in metres.
  float chin = 0;

  bool operator==(const Skull&) const = default;

  /// The point of the surface in a unit direction from the centre.
  vec3 Toward(vec3 direction) const;
  /// The point in front of a point of the face plane, `lift` further forward.
  vec3 Front(vec2 at, float lift = 0) const;
  /// The outward normal at the surface point in line with `position`.
  vec3 Normal(vec3 position) const;
  /// The displacement that moves a point of the face by `step` and keeps its height over the skull.
  vec3 Slide(vec2 from, vec2 step) const;
};

}  // namespace corvane::bake
