#pragma once

// The one skeleton that both genders share, at rest: arms 42 degrees from the sides, palms towards
// the thighs, thumbs forward.

#include <string>
#include <vector>

#include "bake/kit/shape.h"

namespace corvane::bake {

struct Joint {
  std::string name;
  /// The index of an earlier joint, or -1.
  int parent = -1;
  /// At rest, in model space.
  vec3 position{0};
  /// The joint's own axes at rest, in model space. Clips and skins need not care.
  quat frame{1, 0, 0, 0};
};

/// Indices into `Skeleton()`. The bones from `kClavicle` on are the left side's; see `Right`.
enum Bone : int {
  kRoot,
  kPelvis,
  kSpine,
  kChest,
  kNeck,
  kHead,
  kBackSocket,
  kClavicle,
  kUpperArm,
  kForearm,
  kHand,
  kHandSocket,
  kThumb,
  kThumbTip,
  kIndex,
  kIndexTip,
  kMiddle,
  kMiddleTip,
  kRing,
  kRingTip,
  kLittle,
  kLittleTip,
  kThigh,
  kCalf,
  kFoot,
  kToe,
};

inline constexpr int kSideBoneCount = kToe + 1 - kClavicle;
inline constexpr int kBoneCount = kClavicle + 2 * kSideBoneCount;

/// The right-hand twin of a left bone; a bone of the middle is its own.
constexpr int Right(int bone) {
  return bone >= kClavicle && bone <= kToe ? bone + kSideBoneCount : bone;
}

/// All `kBoneCount` joints. A part appends its spring joints to a copy.
const std::vector<Joint>& Skeleton();

inline vec3 RestPosition(int bone) { return Skeleton()[bone].position; }

inline constexpr float kChinHeight = 1.355f;
inline constexpr float kSkullTop = 1.725f;
inline constexpr float kNeckRadius = 0.045f;
inline constexpr float kNeckZ = -0.01f;

// The left arm at rest: down its length, and out of the back of the hand. Fingers curl about
// -Z on the left and +Z on the right; elbows bend forwards about `-kArmOut`.
inline constexpr vec3 kArmAlong{0.66913f, -0.74314f, 0};
inline constexpr vec3 kArmOut{0.74314f, 0.66913f, 0};

/// The end of the left finger whose first bone is `finger` (`kThumb`, `kIndex` and so on).
vec3 FingerEnd(int finger);

}  // namespace corvane::bake
