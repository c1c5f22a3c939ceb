#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/gfx/model_clip.h"

namespace corvane {

/// The local transform of one object.
struct JointPose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

/// Writes the track's value at `time` to `out`, which has `track.width` entries. Outside its keys a
/// track holds its nearest one. Not for rotations.
void SampleValues(const ClipTrack& track, float time, std::span<float> out);

/// Writes the one property of `pose` that a translation, rotation or scale track drives.
void SamplePose(const ClipTrack& track, float time, JointPose& pose);

/// Moves each of `poses` towards its match in `from`: `weight` 1 leaves it, 0 makes it equal.
void BlendPoses(std::span<const JointPose> from, float weight, std::span<JointPose> poses);

}  // namespace corvane
