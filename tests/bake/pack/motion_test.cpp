/*
 * Plays the photo poses and gift scenes as pairs of figures and measures them frame by frame, so
 * that partners do not pass through each other and feet stay on the floor. Duets performs the acts
 * and returns both sides as frame lists that are compared index by index. The remaining tests need
 * no partner: an arm has to reach its target or the pose is refused, and the idle clip has to stay
 * calm.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/motion/gifts.h"
#include "bake/motion/photo_poses.h"

namespace corvane::bake {
namespace {

struct Duet {
  std::string name;
  std::vector<Posture> left;
  std::vector<Posture> right;
};

/// What an avatar on the opposite mark does with the same clip.
std::vector<Posture> Opposite(std::vector<Posture> frames) {
  // A half turn about the vertical takes a root at (x, y, z) to (-x, y, -z). The turns of the
  // other joints stay as they are.
  const quat half = Turn(180, {0, 1, 0});
  for (Posture& frame : frames) {
    frame.rootPosition = half * frame.rootPosition;
    frame.turns[kRoot] = half * frame.turns[kRoot];
  }
  return frames;
}

std::vector<Duet> Duets() {
  std::vector<Duet> duets;
  for (const PhotoPose& pose : PhotoPoses())
    duets.push_back({pose.name, Perform(pose.left), Perform(pose.right)});
  for (const Gift& gift : Gifts()) {
    duets.push_back({gift.name, Perform(gift.giver.act), Perform(gift.anchor.act)});
    // One clip serves both partners, so the right side is the same act played from the opposite
    // mark.
    if (gift.couple)
      duets.push_back(
          {gift.name + " couple", Perform(*gift.couple), Opposite(Perform(*gift.couple))});
  }
  return duets;
}

vec3 HeadCentre(const Posture& figure) { return figure.Carry(kHead, {0, 1.54f, 0}); }

/// How far `point` is outside the figure's head and trunk.
float Clearance(const Posture& figure, vec3 point) {
  return std::min(Sphere(point, HeadCentre(figure), 0.175f),
                  Taper(point, figure.Of(kPelvis).position, figure.Carry(kChest, {0, 1.2f, 0}),
                        0.115f, 0.115f));
}

TEST(Motion, NoHandEntersAHeadOrTrunkAndHeadsStayApart) {
  for (const Duet& duet : Duets()) {
    ASSERT_EQ(duet.left.size(), duet.right.size()) << duet.name;
    std::pair<float, size_t> worst{1, 0};
    for (size_t frame = 0; frame < duet.left.size(); ++frame) {
      const Posture &left = duet.left[frame], &right = duet.right[frame];
      // Two head spheres of radius 0.175 touch at 0.35, so 0.42 keeps at least 0.07 between them.
      float least = glm::distance(HeadCentre(left), HeadCentre(right)) - 0.42f;
      for (const Posture* figure : {&left, &right}) {
        // This walks the bones by number, so those of the hand have to be consecutive from kHand
        // to kLittleTip.
        for (int bone = kHand; bone <= kLittleTip; ++bone) {
          for (const Side side : {kLeft, kRight}) {
            const vec3 point = figure->Of(On(side, bone)).position;
            least = std::min({least, Clearance(left, point), Clearance(right, point)});
          }
        }
      }
      // Pairs compare by distance first, so the frame of the closest moment comes along for the
      // message.
      worst = std::min(worst, {least, frame});
    }
    EXPECT_GT(worst.first, 0) << duet.name << " at " << worst.second / kFramesPerSecond << " s";
  }
}

TEST(Motion, FeetNeitherSinkIntoTheFloorNorSlideOverIt) {
  const float floor = RestPosition(kToe).y;
  for (const Duet& duet : Duets()) {
    for (const auto* frames : {&duet.left, &duet.right}) {
      for (size_t frame = 1; frame < frames->size(); ++frame) {
        for (const int toe : {int{kToe}, Right(kToe)}) {
          SCOPED_TRACE(fmt::format("{} at {} s", duet.name, frame / kFramesPerSecond));
          const vec3 before = (*frames)[frame - 1].Of(toe).position,
                     now = (*frames)[frame].Of(toe).position;
          EXPECT_GT(now.y, floor - 0.002f);
          // Sliding counts only if the toe is down in both frames; a foot that lifts or lands may
          // move freely.
          if (std::max(before.y, now.y) < floor + 0.001f) {
            EXPECT_LT(glm::distance(before, now), 0.004f);
          }
        }
      }
    }
  }
}

TEST(Motion, AHandLandsOnItsPlaceOfTheStageOrThePoseIsRefused) {
  Arm arm{.wrist = {0.1f, 1.1f, 0.3f}, .palm = {0, -1, 0}, .anchor = Arm::Anchor::Stage};
  Pose pose = Pose().At(-0.1f, 0, 30).Chest({10, 15, 5}).RightArm(arm);
  EXPECT_LT(glm::distance(PoseUpperBody(pose).Of(Right(kHand)).position, arm.wrist), 0.001f);
  // Mirroring turns the right arm into the left one and moves the target to (-0.1, 1.1, 0.3).
  EXPECT_LT(
      glm::distance(PoseUpperBody(Mirrored(pose)).Of(kHand).position, arm.wrist * vec3(-1, 1, 1)),
      0.001f);

  // At 0.8 ahead the wrist is out of the arm's reach.
  arm.wrist.z = 0.8f;
  EXPECT_THAT([&] { PoseUpperBody(pose.RightArm(arm)); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("right hand")));
}

// Tracking adds to these joints in every frame, so the clip has to set them back in every frame.
TEST(Motion, IdleWritesTheTrackedJointsAndKeepsThemCalm) {
  const Animation idle = Record("idle", Idle(), {});
  for (const int joint : {kSpine, kNeck, kHead}) {
    const auto track = std::ranges::find(idle.tracks, joint, &Track::joint);
    // A joint that hardly turns still needs its track, so a recording that left out still joints
    // would fail here.
    ASSERT_NE(track, idle.tracks.end()) << Skeleton()[joint].name;
    for (const quat turn : track->rotations) EXPECT_LT(glm::degrees(glm::angle(turn)), 3);
  }
}

}  // namespace
}  // namespace corvane::bake
