/*
 * Gives values for the left side of the body: PoseArm and FootingOf flip them for the right, so a
 * larger x lies farther out on either side. An arm lists its wrist, the ways its palm and its hand
 * point, the grip, and the way the elbow is pushed. Where the way to point is zero, as in kPumped,
 * PoseArm lets the hand go straight on from the forearm.
 */
#pragma once

// The hands, arms and feet that poses are put together from.

#include "bake/motion/pose.h"

namespace corvane::bake::gesture {

inline constexpr Grip kOpen{{0, 0, 0, 0.04f, 0.08f}, 5};
inline constexpr Grip kFlat{{0.25f, 0.02f, 0.02f, 0.04f, 0.06f}, -7};
inline constexpr Grip kCupped{{0.2f, 0.16f, 0.18f, 0.2f, 0.22f}, -5};
inline constexpr Grip kHolding{{0.4f, 0.34f, 0.38f, 0.42f, 0.46f}, -5};
inline constexpr Grip kFist{{0.9f, 1, 1, 1, 1}};
// PoseFingers fans a straight finger n by the spread times 2.4 - n, so the first turns 14 * 1.4 =
// 19.6 degrees and the second 14 * 0.4 = 5.6, which opens the V by 14.
inline constexpr Grip kVee{{1, 0, 0, 1, 1}, 14};
inline constexpr Grip kPointing{{0.85f, 0, 1, 1, 1}};
inline constexpr Grip kHalfHeart{
    .curl = {0, 0.56f, 0.56f, 0.56f, 0.56f}, .spread = -8, .thumbOpposed = 1};

inline constexpr Arm kOnHip{
    {0.188f, 0.975f, -0.005f}, {-1, -0.3f, 0}, {-0.45f, -0.6f, 0.65f}, kCupped, {1, 0, -0.45f}};
inline constexpr Arm kBehindBack{
    {0.15f, 0.9f, -0.17f}, {0, -0.2f, -1}, {-0.7f, -0.7f, -0.1f}, {}, {1, 0, -0.7f}};
inline constexpr Arm kFlared{{0.35f, 0.89f, 0}, {-0.3f, -1, 0}, {1, -0.35f, 0.1f}, kCupped};
inline constexpr Arm kSwungBack{{0.27f, 0.9f, -0.18f}, {-1, 0, 0}, {}, kFist};
inline constexpr Arm kPumped{{0.25f, 1.13f, 0.2f}, {-0.7f, 0, -0.7f}, {}, kFist, {0.5f, -1, -0.5f}};
inline constexpr Arm kSpread{{0.42f, 1.1f, 0.16f}, {0, 0.7f, 0.7f}, {}, kOpen, {0.1f, -1, -0.5f}};
inline constexpr Arm kWaveIn{
    {0.31f, 1.37f, 0.15f}, {-0.15f, 0, 1}, {0, 1, 0.1f}, kOpen, {0.6f, -1, 0}};
inline constexpr Arm kWaveOut{
    {0.39f, 1.34f, 0.13f}, {-0.15f, 0, 1}, {0.6f, 1, 0.1f}, kOpen, {0.4f, -1, 0}};
inline constexpr Arm kCheer{{0.385f, 1.56f, 0.08f}, {-0.35f, 0, 1}, {}, kOpen, {1, -0.6f, -0.2f}};
inline constexpr Arm kPointUp{
    {0.37f, 1.58f, 0.1f}, {-0.5f, 0, 1}, {}, kPointing, {1, -0.6f, -0.2f}};
inline constexpr Arm kPointAcross{
    {0.05f, 1.1f, 0.27f}, {-0.3f, -0.4f, -1}, {}, kPointing, {1, -0.3f, 0}};
inline constexpr Arm kPeace{
    {0.265f, 1.31f, 0.19f}, {0.1f, 0, 1}, {0.3f, 1, 0}, kVee, {0.5f, -1, 0.1f}};
// The wrist is just 0.032 from the middle of the body, so the same arm on both sides brings the
// hands together.
inline constexpr Arm kClasped{
    {0.032f, 1.13f, 0.215f}, {-1, 0, 0}, {-0.16f, 0.85f, 0.5f}, kFlat, {1, -1, 0}};
inline constexpr Arm kHandHeart{
    {0.066f, 1.1f, 0.25f}, {-1, 0, 0}, {0.02f, 1, 0.3f}, kHalfHeart, {0.6f, -1, 0}};
inline constexpr Arm kOffered{{0.15f, 1.21f, 0.4f}, {0, 1, 0}, {0, 0.1f, 1}, kOpen, {0.3f, -1, 0}};
// Anchored to the head, the wrist is given as for a head at rest and is carried along when the
// head bows, turns or tilts.
inline constexpr Arm kAtLips{{0.07f, 1.255f, 0.225f}, {-0.2f, 0, -1},
                             {-0.35f, 0.9f, -0.15f},  kFlat,
                             {0.6f, -1, 0.2f},        Arm::Anchor::Head};
inline constexpr Arm kAtCheek{{0.085f, 1.295f, 0.175f}, {-0.75f, 0.55f, -0.35f},
                              {0.55f, 0.8f, -0.12f},    kCupped,
                              {0.35f, -1, 0.4f},        Arm::Anchor::Head};

inline constexpr Foot kApart{{0.05f, 0, 0}, 12};
inline constexpr Foot kTiptoe{.heelLift = 28};
/// The knee drops in, and the foot rests on its toes.
inline constexpr Foot kCoy{{0.04f, 0, -0.1f}, -14, 42};
// Past 90 degrees of heel lift the foot is tipped beyond upright; PlantFeet limits what the toes
// take from it to 50.
inline constexpr Foot kKickedUp{{0.1f, 0.24f, -0.33f}, -16, 105};
inline constexpr Foot kTucked{{0, 0.06f, -0.12f}, 4, 50};

/// An arm whose wrist is at a place on the stage, where the partner's hand can find it.
constexpr Arm Reach(vec3 wrist, vec3 palm, vec3 points, Grip grip, vec3 elbow = {0.5f, -1, -0.3f}) {
  // Mirrored flips the coordinates of arms with this anchor, so either partner can be written with
  // the left one's.
  return {wrist, palm, points, grip, elbow, Arm::Anchor::Stage};
}

}  // namespace corvane::bake::gesture
