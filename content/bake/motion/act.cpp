/*
 * Turns key poses into a clip with a posture for each frame. `Perform` solves the keys, runs
 * splines through them, adds breath, plants the feet and at last lets the loose joints trail;
 * `Record` then takes the avatar's mark out of the motion and packs the result into tracks. The
 * order matters: the feet are planted on a body that already breathes, and trailing needs the
 * finished frames of the whole act. An act needs at least two keys, with rising times.
 */
#include "bake/motion/act.h"

#include "bake/motion/spline.h"
#include "engine/core/error.h"

namespace corvane::bake {
namespace {

constexpr vec3 kUp{0, 1, 0};
constexpr float kBreathSeconds = 3.2f;

// Splines and springs add rotations up as plain vectors; `AsRotation` brings the result back to
// unit length. The constructor of `quat` takes w first.
vec4 AsVector(quat q) { return {q.x, q.y, q.z, q.w}; }
quat AsRotation(vec4 v) { return glm::normalize(quat(v.w, v.x, v.y, v.z)); }

/// The keys' postures, each rotation on the same side of the sphere as the one before it.
std::vector<Posture> KeyPostures(const Act& act) {
  std::vector<Posture> postures;
  for (const Act::Key& key : act.keys) {
    try {
      postures.push_back(PoseUpperBody(key.pose));
    } catch (const std::exception& error) {
      Fail("at {} s {}", key.time, error.what());
    }
    for (int bone = 0; postures.size() > 1 && bone < kBoneCount; ++bone) {
      quat& turn = postures.back().turns[bone];
      // A quaternion and its negative are the same rotation, but blending between opposite signs
      // would swing the joint the long way round.
      if (glm::dot(turn, postures.end()[-2].turns[bone]) < 0) turn = -turn;
    }
  }
  return postures;
}

/// How many times a second the joint would swing about its key; 0 for one that keeps to it.
float Looseness(int bone) {
  // Right bones are looked up as their left twins: the right forearm is 28, less 19 gives 9,
  // `kForearm`. Root, pelvis and legs must stay at 0, because `Trail` runs after the feet are
  // planted and would pull them away.
  switch (bone >= Right(kClavicle) ? bone - kSideBoneCount : bone) {
    case kSpine:
    case kChest:
    case kUpperArm:
      return 4.5f;
    case kForearm:
      return 3.8f;
    case kNeck:
    case kHead:
    case kHand:
      return 3;
    default:
      return 0;
  }
}

/// Lets the joint chase its own motion on a spring.
void Trail(std::vector<Posture>& frames, int bone, bool loops) {
  constexpr int kSubsteps = 8;
  constexpr float kStep = 1 / (kFramesPerSecond * kSubsteps);
  // Below 1 the spring overshoots: at 0.5 it passes a sudden new goal by about 16 percent before
  // it settles.
  constexpr float kDamping = 0.5f;
  const float pull = 2 * kPi * Looseness(bone);
  vec4 value = AsVector(frames.front().turns[bone]), speed(0);
  // A loop is first run through once, so that it starts as it ends.
  for (int passesLeft = loops ? 1 : 0; passesLeft >= 0; --passesLeft) {
    for (Posture& frame : frames) {
      const vec4 goal = AsVector(frame.turns[bone]);
      for (int i = 0; i < kSubsteps; ++i) {
        // The speed is updated before the value, which keeps the spring stable at this step of
        // 1/240 s.
        speed += kStep * pull * (pull * (goal - value) - 2 * kDamping * speed);
        value += kStep * speed;
      }
      // The first run of a loop must not write, or the second would chase frames that already
      // trail.
      if (passesLeft == 0) frame.turns[bone] = AsRotation(value);
    }
  }
}

// A whole `phase` gives no lean at all, so an act that holds whole breaths starts and ends alike.
// The neck gives back most of the chest's lean, and the clavicles tilt with opposite signs because
// they mirror each other.
void Breathe(Posture& posture, float phase) {
  const float breath = std::sin(2 * kPi * phase);
  posture.turns[kChest] *= Lean{-0.9f * breath}.Rotation();
  posture.turns[kNeck] *= Lean{0.7f * breath}.Rotation();
  posture.turns[kClavicle] *= Lean{.tilt = -0.9f * breath}.Rotation();
  posture.turns[Right(kClavicle)] *= Lean{.tilt = 0.9f * breath}.Rotation();
}

/// How far a foot has to go along the floor; 0 when it stays, or is in the air at either end.
float Stride(const Footing& from, const Footing& to) {
  // The toe rests at 0.03, so a ball of the foot below 0.035 counts as on the floor.
  const float floor = RestPosition(kToe).y + 0.005f;
  const float distance = glm::distance(from.ball, to.ball);
  return from.ball.y < floor && to.ball.y < floor && distance > 0.005f ? distance : 0;
}

/// The feet at the share `t` of the time between two keys. Where both have to step, the one that
/// is ahead goes first, so that the legs do not cross.
std::array<Footing, 2> FeetBetween(const Pose& from, const Pose& to, float t) {
  const std::array start{FootingOf(from, kLeft), FootingOf(from, kRight)};
  const std::array end{FootingOf(to, kLeft), FootingOf(to, kRight)};
  const bool both = Stride(start[kLeft], end[kLeft]) * Stride(start[kRight], end[kRight]) > 0;
  // Positive if the left foot is ahead in the direction of travel. The tiny share of the turn
  // below settles it when neither foot leads.
  const float leftAhead = glm::dot(start[kLeft].ball - start[kRight].ball, to.place - from.place);
  const Side first = leftAhead + 1e-4f * (to.facing - from.facing) >= 0 ? kLeft : kRight;
  std::array<Footing, 2> feet;
  for (const Side side : {kLeft, kRight}) {
    // The two steps overlap between 0.45 and 0.55 of the time; a foot that steps alone has all of
    // it.
    const float share = !both           ? Ramp(0, 1, t)
                        : side == first ? Ramp(0, 0.55f, t)
                                        : Ramp(0.45f, 1, t);
    // The root is 0.5 at mid-step, so the peak is the `min` itself: 0.035 for a stride of 0.1, and
    // 0.06 from about 0.17 on.
    const float lift = std::min(0.35f * Stride(start[side], end[side]), 0.06f) * 2 *
                       std::sqrt(std::max(share * (1 - share), 0.0f));
    feet[side] = {glm::mix(start[side].ball, end[side].ball, share) + lift * kUp,
                  glm::mix(start[side].heading, end[side].heading, share),
                  glm::mix(start[side].heelLift, end[side].heelLift, share) + 200 * lift};
  }
  return feet;
}

std::array<Footing, 2> FeetAt(const Act& act, float time) {
  // A time on a key belongs to the interval that starts there; times from the last key on stay in
  // the last interval.
  auto to = act.keys.begin() + 1;
  while (to + 1 != act.keys.end() && to->time <= time) ++to;
  const Act::Key& from = to[-1];
  return FeetBetween(from.pose, to->pose, (time - from.time) / (to->time - from.time));
}

/// Keeps one value of a list that never changes.
template <typename T>
void Shorten(std::vector<T>& values) {
  const auto still = [&](const T& value) { return glm::length(value - values.front()) < 1e-5f; };
  if (!values.empty() && std::ranges::all_of(values, still)) values.resize(1);
}

}  // namespace

Pose& Act::Then(float time) { return keys.emplace_back(Key{time, keys.back().pose}).pose; }

// Copies the first key as it is now, so changes to that key have to come before this call.
void Act::LoopAt(float time) {
  keys.push_back({time, keys.front().pose});
  loops = true;
}

Act Mirrored(Act act) {
  for (Act::Key& key : act.keys) key.pose = Mirrored(key.pose);
  return act;
}

std::vector<Posture> Perform(const Act& act) {
  const std::vector<Posture> keys = KeyPostures(act);
  std::vector<float> times;
  for (const Act::Key& key : act.keys) times.push_back(key.time);
  // Rounded to whole breaths, so that a loop closes: 5 s hold 1.56 breaths, which become 2.
  const float breaths = std::max(std::round(act.Length() / kBreathSeconds), 1.0f);

  // One more than the intervals, as both ends count: 2 s give 61 frames.
  std::vector<Posture> frames(std::lround(act.Length() * kFramesPerSecond) + 1);
  for (size_t frame = 0; frame < frames.size(); ++frame) {
    const float time = frame / kFramesPerSecond;
    Posture& posture = frames[frame];
    posture.rootPosition = Spline(
        times, [&](int i) { return keys[i].rootPosition; }, time);
    for (int bone = 0; bone < kBoneCount; ++bone) {
      const auto turn = [&](int i) { return AsVector(keys[i].turns[bone]); };
      posture.turns[bone] = AsRotation(Spline(times, turn, time));
    }
    Breathe(posture, breaths * time / act.Length());
    PlantFeet(posture, FeetAt(act, time));
  }
  for (int bone = 0; bone < kBoneCount; ++bone) {
    if (Looseness(bone) > 0) Trail(frames, bone, act.loops);
  }
  // After the springs the two ends agree only nearly; the copy makes the seam exact.
  if (act.loops) frames.back() = frames.front();
  return frames;
}

std::vector<Joint> ClipJoints() {
  std::vector<Joint> joints = Skeleton();
  // Has to come last: `Record` writes the shadow to the track at index `kBoneCount`.
  joints.push_back({kShadowName});
  return joints;
}

Animation Record(const std::string& name, const Act& act, Mark mark) {
  const quat fromStage = Turn(-mark.facing, kUp);
  std::vector<Track> tracks;
  for (int joint = 0; joint <= kBoneCount; ++joint) tracks.push_back({joint});
  for (Posture posture : Perform(act)) {
    // Undoes what the module does when it puts the avatar on its mark: first the shift, then the
    // turn.
    const vec3 root = fromStage * (posture.rootPosition - vec3(mark.x, 0, 0));
    posture.turns[kRoot] = fromStage * posture.turns[kRoot];
    for (int bone = 0; bone < kBoneCount; ++bone)
      tracks[bone].rotations.push_back(posture.turns[bone]);
    tracks[kRoot].offsets.push_back(root - RestPosition(kRoot));
    tracks.back().offsets.emplace_back(root.x, 0, root.z);
  }
  for (Track& track : tracks) {
    Shorten(track.rotations);
    Shorten(track.offsets);
  }
  // Drops joints that keep their rest pose. It relies on `Shorten` having cut still lists to one
  // value.
  std::erase_if(tracks, [](const Track& track) {
    return track.offsets.empty() && track.rotations == std::vector{quat(1, 0, 0, 0)};
  });
  return {name, kFramesPerSecond, std::move(tracks)};
}

}  // namespace corvane::bake
