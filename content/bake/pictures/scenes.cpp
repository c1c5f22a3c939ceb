/*
 * Turns a pose or gift row into two sitters for Studio::Shoot. Both functions take action, place
 * and yaw from the row's two sides, and Pair then centres the two. The first sitter keeps the
 * default gender, female.
 */
#include "bake/pictures/scenes.h"

namespace corvane::bake {
namespace {

/// By then every pose has been struck.
constexpr float kPoseTime = 2;
constexpr float kGiftScale = 0.5f;

/// Centres the pair, and brings `scale` to life size.
std::vector<Sitter> Pair(Sitter first, Sitter second, float scale) {
  // At a scale of 0.5, x values of 0.3 and -0.1 become 0.4 and -0.4: the gap doubles and its
  // middle moves to the origin. The scale must not be zero.
  first.position = (first.position - second.position) / (2 * scale);
  second.position = -first.position;
  second.gender = Gender::Male;
  return {first, second};
}

}  // namespace

std::vector<Sitter> PoseSitters(const DRPose& pose) {
  return Pair({.action = pose.LeftActionId,
               .time = kPoseTime,
               .position = pose.LeftPosePos,
               .yaw = pose.LeftPoseRotation.y},
              {.action = pose.RightActionId,
               .time = kPoseTime,
               .position = pose.RightPosePos,
               .yaw = pose.RightPoseRotation.y},
              pose.LeftPoseScale.y);
}

std::vector<Sitter> GiftSitters(const DRGiftPose& gift, float time) {
  return Pair({.action = gift.AnchorActionId,
               .time = time,
               .position = gift.AnchorPos,
               .yaw = gift.AnchorRotation.y},
              {.action = gift.GiverActionId,
               .time = time,
               .position = gift.GiverPos,
               .yaw = gift.GiverRotation.y},
              kGiftScale);
}

}  // namespace corvane::bake
