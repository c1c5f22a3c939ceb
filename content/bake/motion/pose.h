#pragma once

// A key pose as an animator gives it, and the joint rotations that follow from it.
//
// Poses stand on a stage that both partners share: +X is the audience's right, +Z towards the
// audience, and a figure is 1.75 tall. Angles are degrees.

#include <array>

#include "bake/kit/skeleton.h"

namespace corvane::bake {

enum Side { kLeft, kRight };

/// The twin of the left bone `bone` on `side`.
constexpr int On(Side side, int bone) { return side == kLeft ? bone : Right(bone); }

/// Forwards, round to the figure's left, and over towards its left.
struct Lean {
  float bow = 0;
  float turn = 0;
  float tilt = 0;

  /// The rotation by `share` of each angle.
  quat Rotation(float share = 1) const;
};

struct Grip {
  /// From the thumb to the little finger: 0 straight, 1 closed.
  std::array<float, 5> curl{0.2f, 0.14f, 0.22f, 0.28f, 0.34f};
  /// Degrees between neighbouring fingers, beyond those at rest.
  float spread = -3;
  /// At 1 the thumb stands straight out of the palm.
  float thumbOpposed = 0;
};

struct Arm {
  /// What the vectors below are fixed to. For the chest and the head they are given as on a figure
  /// at rest, with +X outwards on either side.
  enum class Anchor { Chest, Head, Stage };

  vec3 wrist{0.262f, 0.838f, 0.03f};
  /// Where the palm faces, and where the hand points; without that, on along the forearm.
  vec3 palm{-1, 0, -0.35f};
  vec3 points{0};
  Grip grip{};
  /// The way that the elbow sticks out; always as for the chest.
  vec3 elbow{0.4f, -0.3f, -1};
  Anchor anchor = Anchor::Chest;
};

struct Foot {
  /// How far the ball of the foot is from its place at rest, with +X outwards on either side.
  vec3 shift{0};
  float turnOut = 6;
  float heelLift = 0;
};

struct Pose {
  /// Where the figure stands; y is the height of a jump.
  vec3 place{0};
  /// 0 faces the audience, 90 its right.
  float facing = 0;
  vec3 hipShift{0};
  Lean hips{};
  Lean chest{};
  Lean head{};
  std::array<Arm, 2> arms{};
  std::array<Foot, 2> feet{};

  Pose& At(float x, float z, float degrees) { return Set(place, {x, place.y, z}).Facing(degrees); }
  Pose& Facing(float degrees) { return Set(facing, degrees); }
  Pose& Jump(float height) { return Set(place.y, height); }
  Pose& Hips(vec3 shift, Lean lean = {}) { return Set(hipShift, shift).Set(hips, lean); }
  Pose& Chest(Lean lean) { return Set(chest, lean); }
  Pose& Head(Lean lean) { return Set(head, lean); }
  Pose& LeftArm(const Arm& arm) { return Set(arms[kLeft], arm); }
  Pose& RightArm(const Arm& arm) { return Set(arms[kRight], arm); }
  Pose& Arms(const Arm& arm) { return LeftArm(arm).RightArm(arm); }
  Pose& LeftFoot(const Foot& foot) { return Set(feet[kLeft], foot); }
  Pose& RightFoot(const Foot& foot) { return Set(feet[kRight], foot); }
  Pose& Feet(const Foot& foot) { return LeftFoot(foot).RightFoot(foot); }

 private:
  template <typename T>
  Pose& Set(T& member, const T& value) {
    member = value;
    return *this;
  }
};

/// The pose as a mirror through the middle of the stage shows it.
Pose Mirrored(Pose pose);

/// Where a joint is, and how it is turned from rest.
struct Placement {
  vec3 position{0};
  quat rotation{1, 0, 0, 0};
};

/// The whole skeleton on the stage at one moment.
struct Posture {
  vec3 rootPosition = RestPosition(kRoot);
  /// As in `Track`.
  std::array<quat, kBoneCount> turns;

  Posture() { turns.fill(quat(1, 0, 0, 0)); }

  Placement Of(int bone) const;
  /// Where `bone` carries the point that is at `rest` on the resting figure.
  vec3 Carry(int bone, vec3 rest) const;
};

/// A foot on the stage.
struct Footing {
  vec3 ball{0};
  float heading = 0;
  float heelLift = 0;
};

Footing FootingOf(const Pose& pose, Side side);

/// Everything but the legs. Fails when a hand is out of reach or its wrist would break.
Posture PoseUpperBody(const Pose& pose);

/// Bends the legs to the feet, and lowers the hips where they would not reach.
void PlantFeet(Posture& posture, const std::array<Footing, 2>& feet);

}  // namespace corvane::bake
