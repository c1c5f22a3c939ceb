/*
 * Evaluates clip tracks at a given time and blends whole poses. `FindKeys` picks the two keys and
 * the fraction between them; plain values are then mixed number by number, while rotations go
 * through `BlendRotations` to stay at unit length.
 */
#include "engine/animation/sampling.h"

#include <algorithm>

namespace corvane {
namespace {

/// The two keys around a time, and how far it is from the first to the second.
struct KeyPair {
  const float* from;
  const float* to;
  float t;
};

KeyPair FindKeys(const ClipTrack& track, float time) {
  // The first key later than `time`. With keys at 0, 1 and 3, time 2 gives `next` 2, `previous` 1
  // and a fraction of (2 - 1) / (3 - 1) = 0.5.
  const size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
  const size_t previous = next == 0 ? 0 : next - 1;
  const float* from = &track.values[previous * track.width];
  // Before the first key, after the last or in a stepped track, both ends are one key, so nothing
  // is read beyond the values.
  if (next == 0 || next == track.times.size() ||
      track.interpolation == ClipTrack::Interpolation::Step) {
    return {from, from, 0};
  }
  const float start = track.times[previous];
  return {from, from + track.width, (time - start) / (track.times[next] - start)};
}

// Keys store w last, while the constructor takes it first.
Quat ToRotation(const float* xyzw) { return {xyzw[3], xyzw[0], xyzw[1], xyzw[2]}; }

// Between close keys this equals the spherical blend, at a fraction of its cost.
Quat BlendRotations(const Quat& from, const Quat& to, float t) {
  const float cosine = glm::dot(from, to);
  // A cosine of 0.98 corresponds to rotations about 23 degrees apart.
  if (std::abs(cosine) < 0.98f) return glm::slerp(from, to, t);
  // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
  // round.
  return glm::normalize(from * (1 - t) + to * (cosine < 0 ? -t : t));
}

}  // namespace

void SampleValues(const ClipTrack& track, float time, std::span<float> out) {
  const KeyPair keys = FindKeys(track, time);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = keys.from[i] + (keys.to[i] - keys.from[i]) * keys.t;
}

void SamplePose(const ClipTrack& track, float time, JointPose& pose) {
  if (track.property == ClipTrack::Property::Rotation) {
    const KeyPair keys = FindKeys(track, time);
    pose.rotation = BlendRotations(ToRotation(keys.from), ToRotation(keys.to), keys.t);
    return;
  }
  float xyz[3];
  SampleValues(track, time, xyz);
  (track.property == ClipTrack::Property::Scale ? pose.scale : pose.position) = {xyz[0], xyz[1],
                                                                                 xyz[2]};
}

void BlendPoses(std::span<const JointPose> from, float weight, std::span<JointPose> poses) {
  for (size_t i = 0; i < poses.size(); ++i) {
    // `from` needs at least as many entries as `poses`.
    poses[i] = {glm::mix(from[i].position, poses[i].position, weight),
                BlendRotations(from[i].rotation, poses[i].rotation, weight),
                glm::mix(from[i].scale, poses[i].scale, weight)};
  }
}

}  // namespace corvane
