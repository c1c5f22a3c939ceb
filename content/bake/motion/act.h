#pragma once

#include <string>
#include <vector>

#include "bake/kit/model.h"
#include "bake/motion/pose.h"

namespace corvane::bake {

inline constexpr float kFramesPerSecond = 30;

/// The child of an avatar that clips keep on the floor below its hips.
inline constexpr const char* kShadowName = "ContactShadow";

/// Where the module puts an avatar's own object on the stage; its clip moves it on from there.
struct Mark {
  float x = 0;
  float facing = 0;
};

/// What one figure does: key poses in time.
struct Act {
  struct Key {
    float time = 0;
    Pose pose;
  };

  std::vector<Key> keys;
  bool loops = false;

  explicit Act(const Pose& first) : keys{{0, first}} {}

  /// Adds a key at `time` that is a copy of the last, to be changed before the next call.
  Pose& Then(float time);
  /// Returns to the first key at `time`, and starts again.
  void LoopAt(float time);

  float Length() const { return keys.back().time; }
};

Act Mirrored(Act act);

/// A posture for each frame, the last included. The body eases through the keys and breathes, its
/// outer joints trail and overshoot, and a foot that has to move along the floor takes a step.
std::vector<Posture> Perform(const Act& act);

/// The joints that the tracks of `Record` refer to.
std::vector<Joint> ClipJoints();

/// The clip of an avatar that stands on `mark`.
Animation Record(const std::string& name, const Act& act, Mark mark);

}  // namespace corvane::bake
