#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/asset.h"

namespace corvane {

/// The keys of one property of one node, in the engine's space.
struct ClipTrack {
  /// Local position (x, y, z); local rotation (a unit quaternion: x, y, z, w); local scale (x, y,
  /// z); or the weight, 0 to 100, of each morph target of the node's mesh.
  enum class Property { Translation, Rotation, Scale, Weights };
  /// Splines are turned into linear keys on load.
  enum class Interpolation { Step, Linear };

  /// The name of the node, and so of its object.
  std::string node;
  Property property = Property::Translation;
  Interpolation interpolation = Interpolation::Linear;
  /// Seconds, never falling; at least one.
  std::vector<float> times;
  /// `width` numbers for each time.
  std::vector<float> values;
  std::size_t width = 0;
};

/// An animation of a model's nodes: the asset at "model.glb#name".
struct ModelClip : Asset {
  /// The time of its last key, in seconds.
  float duration = 0;
  std::vector<ClipTrack> tracks;
};

}  // namespace corvane
