/*
 * Puts together six poses for two and the idle loop. Apart from Star, a pair starts from one pose
 * with what both share, and Pair then makes each side a loop and mirrors the right one. Where the
 * partners' hands meet, Reach places them near x 0, so they find each other however the bodies
 * lean.
 */
#include "bake/motion/photo_poses.h"

#include "bake/motion/gestures.h"

// Both partners are posed on the audience's left, where the left arm is the one nearer the other.
namespace corvane::bake {
namespace {
using namespace gesture;

// The second key lies halfway through the loop of 3.2 seconds: the head tilts by 2 degrees and has
// as long to come back.
Act Held(const Pose& pose) {
  Act act(pose);
  act.Then(1.6f).head.tilt -= 2;
  act.LoopAt(3.2f);
  return act;
}

// The right pose is also given as if it stood on the left, and is mirrored after its loop is made.
PhotoPose Pair(std::string name, const Pose& left, const Pose& right) {
  return {std::move(name), Held(left), Mirrored(Held(right))};
}

PhotoPose Heart() {
  Pose pose;
  pose.At(-0.29f, 0, 26).Hips({-0.025f, 0, 0}, {0, 0, 4}).Chest({2, 0, 2}).Head({-2, -22, 7});
  // The arm farther from the partner reaches across. Its wrist is at x -0.085 and the partner's at
  // 0.085, with the hands leaning in to close the heart.
  pose.RightArm(Reach({-0.085f, 1.13f, 0.25f}, {1, 0, 0}, {0.2f, 1, 0.1f}, kHalfHeart))
      .LeftArm(kBehindBack);
  // Pose(pose) is a copy, so kCoy goes to the left partner alone.
  return Pair("heart", Pose(pose).RightFoot(kCoy), pose.RightFoot(kApart));
}

PhotoPose HighFive() {
  Pose pose;
  pose.At(-0.36f, 0, 32).Hips({0.02f, 0, 0.02f}, {3, 0, 3}).Chest({-6, -6, -7}).Head({-5, -16, -5});
  pose.LeftArm(Reach({-0.021f, 1.55f, 0.02f}, {1, 0, 0}, {0.08f, 1, 0}, kOpen))
      .LeftFoot({{-0.04f, 0, 0}, 6, 16});
  return Pair("high_five", Pose(pose).RightArm(kFlared).RightFoot(kKickedUp),
              pose.RightArm(kPumped).RightFoot({{0.08f, 0, -0.14f}, 10, 40}));
}

PhotoPose BackToBack() {
  const Arm pistol{{0.03f, 1.15f, 0.27f},
                   {-1, 0, 0},
                   {-0.14f, 0.75f, 0.65f},
                   {{0.5f, 0, 0.75f, 0.8f, 0.85f}},
                   {0.5f, -1, 0}};
  Pose pose;
  // The body is turned 56 degrees away from the partner. The head turns 40 back and the chest 4,
  // which leaves the face about 12 degrees off the front.
  pose.At(-0.255f, 0, -56)
      .Hips({0, 0, 0.02f}, {-3, 0, 0})
      .Chest({-4, 4, 0})
      .Head({7, 40, -3})
      .Arms(pistol);
  pose.LeftFoot({{0, 0, -0.04f}, 22}).RightFoot({{-0.02f, 0, 0.15f}, 4, 6});
  return Pair("back_to_back", pose, pose);
}

PhotoPose Peace() {
  Pose pose;
  pose.At(-0.29f, 0, 2)
      .Hips({-0.035f, -0.01f, -0.02f}, {5, 0, 6})
      .Chest({2, 0, 4})
      .Head({-6, -6, 7});
  pose.RightArm(kPeace).LeftArm(kBehindBack);
  return Pair("peace", Pose(pose).RightFoot(kCoy), pose.Feet(kApart).Head({-7, -6, -6}));
}

PhotoPose HandInHand() {
  Pose pose;
  pose.At(-0.3f, 0, 6)
      .Hips({0.01f, 0, 0}, {0, 0, -3})
      .Chest({-2, 0, -2})
      .Head({-1, 0, 10})
      .RightArm(kWaveIn);
  pose.LeftFoot({{-0.02f, 0, 0}}).RightFoot({{0.07f, 0, 0.03f}, 14, 12});
  // Mirroring flips x alone, so equal arms would have their palms facing the same way. The left
  // partner's palm therefore faces forwards at z 0.03 and the right one's backwards at 0.085, and
  // they meet.
  const auto hand = [](float z, float palm) {
    return Reach({-0.035f, 0.875f, z}, {0.25f, 0, palm}, {0.55f, -1, 0}, kHolding, {0.4f, 0, -1});
  };
  return Pair("hand_in_hand", Pose(pose).LeftArm(hand(0.03f, 1)), pose.LeftArm(hand(0.085f, -1)));
}

PhotoPose Star() {
  Pose host;
  host.At(-0.37f, 0, 24)
      .Hips({-0.02f, -0.015f, 0}, {3, 0, 2})
      .Chest({0, 10, -4})
      .Head({-4, -26, -5});
  host.LeftArm(
      {{0.33f, 1.27f, 0.25f}, {-0.2f, 0.6f, 0.6f}, {1, 0.7f, 0.3f}, kOpen, {0.2f, -1, -0.3f}});
  // The x values are flipped for the right arm, so -0.8 points to positive x and both of the
  // host's hands show towards the star.
  host.RightArm(
      {{-0.02f, 1.03f, 0.29f}, {0.2f, 1, 0}, {-0.8f, 0.05f, 0.6f}, kOpen, {0.6f, -1, 0.3f}});
  host.LeftFoot({{0.07f, 0, 0.12f}, 20, 14});
  Pose star;
  star.At(-0.33f, 0, 8)
      .Hips({0.02f, 0, 0}, {2, 0, -3})
      .Chest({0, 0, 2})
      .Head({-3, -5, -9})
      .Arms(kAtCheek)
      .RightFoot(kCoy);
  return Pair("star", host, star);
}

}  // namespace

std::vector<PhotoPose> PhotoPoses() {
  return {Heart(), HighFive(), BackToBack(), Peace(), HandInHand(), Star()};
}

Act Idle() {
  const Arm loose{.wrist = {0.272f, 0.846f, 0.05f}, .grip = {{0.3f, 0.22f, 0.3f, 0.36f, 0.42f}}};
  Act act(Pose()
              .LeftFoot({{0.005f, 0, 0.012f}, 9})
              .Hips({-0.012f, 0, 0}, {0, 1, 1.5f})
              .Chest({-1, -1, -2})
              .Head({0, 0, 1}));
  // The hips move out to -0.018 here, cross over by 3.3 and reach 0.019 at 4.7, before the loop
  // leads back to the first pose. The head stays within 2 degrees throughout. One arm at a time is
  // loose, and the key at 3.3 clears it.
  act.Then(1.4f)
      .Hips({-0.018f, 0, 0.003f}, {0, 2, 2.2f})
      .Chest({-1.5f, -1, -3})
      .Head({0, -1, 2})
      .RightArm(loose);
  act.Then(3.3f)
      .Hips({0.014f, 0, 0}, {0, -1, -1.6f})
      .Chest({-0.5f, 2, 2})
      .Head({1, 0, -0.5f})
      .Arms({});
  act.Then(4.7f)
      .Hips({0.019f, 0, 0.004f}, {0, -2, -2.2f})
      .Chest({-1, 2, 3})
      .Head({0, 1, -2})
      .LeftArm(loose);
  act.LoopAt(6.4f);
  return act;
}

}  // namespace corvane::bake
