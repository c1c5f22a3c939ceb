/*
 * Builds four gifts as timed acts for a giver and an anchor, with the cues for effects and the
 * camera shots that go with them. A key made by Then starts from the pose before it, so it sets
 * just what changes, and arms or feet last until they are set again. Times count from the start of
 * the act. A facing of 90 looks along positive x, towards the partner. The anchor's act is written
 * for the same side as the giver's and goes through Mirrored when the gift is put together.
 */
#include "bake/motion/gifts.h"

#include "bake/motion/gestures.h"

// Both partners act on the audience's left, where the left arm is the one nearer the other.
namespace corvane::bake {
namespace {
using namespace gesture;
using enum Cue::Place;

// A shift for Hips, 0.1 down and a little back. FootingOf does not read the hip shift, so the feet
// stay where they are and the knees have to bend.
constexpr vec3 kCrouch{0, -0.1f, -0.04f};

/// Rocks from side to side in the last pose, a key at each of `times`.
void Sway(Act& act, std::initializer_list<float> times) {
  // With times of 3.55, 4.1 and 4.8 the hips go to x -0.03, 0.03 and -0.03, and the tilts change
  // sign with them. Arms and feet keep what the last pose gave them.
  float side = 1;
  for (const float time : times) {
    act.Then(time)
        .Hips({-0.03f * side, -0.012f, 0}, {0, 0, 3 * side})
        .Chest({-2, 0, 1 * side})
        .Head({-3, -8, 9 * side});
    side = -side;
  }
}

/// Walks straight on, and brings the feet together with the last of `steps`.
void Walk(Act& act, int steps, float stride, float secondsEach) {
  for (int step = 1; step <= steps; ++step) {
    // Positive while the left foot is in front, negative for the right, and zero on the last step,
    // where both stand level.
    const float lead = step == steps ? 0 : step % 2 == 0 ? 1 : -1;
    // The body goes half a stride on the first and last step, and the feet stand half a stride
    // before and behind it, so the foot left behind keeps its place on the floor. With a stride of
    // 0.23 the body is at 0.115 and then 0.345, and the right foot is at 0.23 both times. Four
    // steps cover three strides, 0.69.
    const float advance = step == 1 || step == steps ? stride / 2 : stride;
    Pose& pose = act.Then(act.Length() + secondsEach);
    pose.place += Turn(pose.facing, {0, 1, 0}) * vec3(0, 0, advance);
    pose.Hips({0, -0.008f, 0}, {2, -6 * lead, 0}).Chest({-2, 9 * lead, 0});
    // The left arm swings against the left foot. The right arm is not set, so it can carry
    // something all the way.
    pose.LeftArm({.wrist = {0.25f, 0.86f, 0.02f - 0.12f * lead}});
    pose.LeftFoot({{0, 0, lead * stride / 2}, 6, lead < 0 ? 16.0f : 0});
    pose.RightFoot({{0, 0, -lead * stride / 2}, 6, lead > 0 ? 16.0f : 0});
  }
}

// The giver blows a kiss and the anchor is struck by it. The parts are tied by their times alone:
// flying_kiss starts at 1.5, the giver's hand is held out at 1.55, heart_burst comes at 2 and the
// anchor clasps both hands at 2.1. Moving one of these means moving the others.
Gift Kiss() {
  Act giver(Pose().At(-0.42f, 0, 30).Head({0, -15, 0}));
  giver.Then(0.3f)
      .Hips({0, -0.035f, 0}, {4, 0, 0})
      .Chest({5, 0, 0})
      .Head({8, -12, -5})
      .Arms(kFlared);
  giver.Then(0.8f)
      .Hips({0, 0, -0.01f})
      .Chest({-3, -6, 0})
      .Head({-2, -6, 6})
      .RightArm(kAtLips)
      .LeftArm(kBehindBack);
  giver.Then(1.25f).Hips({0, -0.04f, -0.04f}, {-2, 0, 0}).Chest({-6, -10, 0}).Head({-4, 6, 8});
  giver.Then(1.55f)
      .Hips({0.02f, 0, 0.04f}, {8, 10, 0})
      .Chest({2, 14, 0})
      .Head({-10, -8, -4})
      .RightArm(kOffered)
      .RightFoot(kKickedUp);
  giver.Then(2.2f).Hips({0.02f, 0, 0.03f}, {6, 10, 0}).Head({-10, -14, -8}).LeftArm(kFlared);
  giver.Then(2.6f).Hips({0, -0.03f, 0}).Chest({}).Head({0, 10, 0}).Arms(kPumped).Feet({});
  // The anchor lands at this time and at the same x of -0.33, so the two stand 0.66 apart once the
  // anchor is mirrored.
  giver.Then(3.05f).At(-0.33f, 0, 12).Hips({}).Head({-2, -6, -6}).Arms(kHandHeart);
  Sway(giver, {3.55f, 4.1f, 4.8f});

  Act anchor(Pose().At(-0.42f, 0, 14).Head({0, -18, -4}).RightArm(kWaveIn));
  anchor.Then(0.35f).RightArm(kWaveOut);
  anchor.Then(0.7f).RightArm(kWaveIn);
  anchor.Then(1.25f).Chest({2, 10, 0}).Head({0, 22, 8}).Arms({});
  anchor.Then(1.85f).Hips({0.01f, 0, 0.01f}).Chest({4, 10, 2}).Head({2, 20, 10});
  anchor.Then(2.1f)
      .Hips({0, -0.02f, -0.03f}, {-3, 0, -3})
      .Chest({-9, 0, -5})
      .Head({-8, -4, -8})
      .Arms(kClasped);
  anchor.Then(2.5f).Hips(kCrouch, {12, 0, 0}).Chest({6, 0, 0}).Head({4, -8, 0}).Arms(kPumped);
  anchor.Then(2.8f)
      .At(-0.38f, 0, 12)
      .Jump(0.2f)
      .Hips({})
      .Chest({-8, 0, 0})
      .Head({-8, -8, 0})
      .Arms(kCheer)
      .Feet(kTucked);
  // The jump and the tucked feet would last into the later keys, so both are set back here.
  anchor.Then(3.05f)
      .At(-0.33f, 0, 12)
      .Jump(0)
      .Hips({0, -0.03f, 0})
      .Chest({})
      .Arms(kWaveIn)
      .Feet({});
  anchor.Then(3.2f).Hips(kCrouch, {9, 0, 0}).Head({4, -8, 0}).Arms(kAtCheek);
  Sway(anchor, {3.6f, 4.15f, 4.8f});

  // Mirrored turns the act alone, and the anchor's cues go in as they are written. That suits a
  // burst with no offset to the side; one with an x would need it given for the right-hand
  // partner.
  return {95071,
          "kiss",
          {giver,
           {{0.7f, "heart_trail", RightHand, {}, 3.2f},
            {1.5f, "flying_kiss", Scene, {-0.1f, 1.3f, 0.35f}},
            {2.7f, "heart_shower"}}},
          {Mirrored(anchor), {{2, "heart_burst", Body, {0, 0.05f, 0.1f}}}},
          {{0, {-0.36f, 1.3f}, 1.9f, 14, 3},
           {1.2f, {-0.32f, 1.32f}, 1.65f, 9, 3},
           {2.1f, {0.03f, 1.12f}, 2.75f, -6, 4},
           {3, {0, 1.1f}, 3.2f, -2, 5},
           {4.8f, {0, 1.08f}, 2.85f, 3, 5}}};
}

// One act serves both partners, so they move as mirror images and meet at x 0.
Gift Fireworks() {
  // The wrist stops 0.021 short of the middle with the palm towards the partner, so the two wrists
  // end 0.042 apart, palm to palm. The place is on the stage and does not follow the body, and
  // PoseArm fails if a change of stand or jump takes the shoulder too far from it.
  const Arm slap = Reach({-0.021f, 1.76f, 0.02f}, {1, 0, 0}, {0.08f, 1, 0}, kOpen);
  Act act(Pose().At(-0.45f, 0, 10));
  act.Then(0.35f).Hips(kCrouch, {12, 0, 0}).Chest({6, 0, 0}).Head({4, 0, 0}).Arms(kPumped);
  act.Then(0.75f)
      .Hips({0, 0.03f, 0.02f})
      .Chest({-6, 0, -3})
      .Head({-8, -8, -5})
      .Arms(kWaveIn)
      .RightArm(kCheer)
      .Feet(kTiptoe);
  act.Then(1.15f).Hips({}).Chest({0, 10, 2}).Head({0, 25, 5}).Arms(kPumped).Feet({});
  act.Then(1.55f)
      .Facing(38)
      .Hips({0, -0.14f, -0.06f}, {18, 0, 0})
      .Chest({4, 0, 0})
      .Head({-14, 8, 0})
      .Arms(kSwungBack);
  act.Then(1.72f)
      .Hips({0, 0.02f, 0.02f}, {4, 0, 0})
      .Chest({-4, 0, -4})
      .LeftArm(kWaveIn)
      .RightArm(kPumped)
      .Feet(kTiptoe);
  act.Then(1.95f)
      .At(-0.36f, 0, 34)
      .Jump(0.24f)
      .Hips({})
      .Chest({-8, -4, -7})
      .Head({-10, -8, -6})
      .LeftArm(slap)
      .LeftFoot(kTucked)
      .RightFoot(kKickedUp);
  // The left arm still has slap, so the hands stay together at 1.76 while the jump sinks from 0.24
  // to 0.22. The star_burst at 1.98 falls between these two keys.
  act.Then(2.08f).Jump(0.22f);
  act.Then(2.3f)
      .At(-0.36f, 0, 22)
      .Jump(0)
      .Hips({0, -0.02f, 0})
      .Chest({})
      .Head({})
      .LeftArm(kWaveIn)
      .RightArm(kSpread)
      .Feet({});
  act.Then(2.47f)
      .Hips({0, -0.13f, -0.05f}, {15, 0, 0})
      .Chest({5, 0, 0})
      .Head({4, -8, 0})
      .Arms(kPumped);
  act.Then(2.95f)
      .Hips({0.02f, 0, 0}, {0, 0, -3})
      .Chest({-8, -8, 6})
      .Head({-16, -24, 4})
      .RightArm(kPointUp)
      .LeftArm(kOnHip);
  act.Then(3.6f).Head({-18, -18, 7});
  act.Then(3.95f)
      .Facing(8)
      .Hips({-0.02f, -0.04f, 0}, {4, 0, 3})
      .Chest({0, 0, 2})
      .Head({-3, -5, 6})
      .RightArm(kWaveIn);
  act.Then(4.25f).Hips({-0.03f, 0, 0}, {0, 0, 4}).RightArm(kWaveOut);
  act.Then(4.55f).RightArm(kWaveIn);
  act.Then(4.85f).RightArm(kWaveOut);
  act.Then(5.2f).RightArm(kPeace).Head({-3, -5, 9});

  const Cue sparklers{0, "sparkler", Hands};
  return {95100,
          "fireworks",
          {act, {sparklers, {1.98f, "star_burst", Scene, {0, 1.85f, 0.1f}}, {2.1f, "fireworks"}}},
          {Mirrored(act), {sparklers}},
          {{0, {0, 1.1f}, 3.6f, -12, 7},
           {1.5f, {0, 1.08f}, 3, -3, 4},
           {2.05f, {0, 1.3f}, 3, 0, 2},
           {3.3f, {0, 1.5f}, 4.1f, 7, 1},
           {5.2f, {0, 1.3f}, 3.4f, 2, 3}}};
}

// The giver walks in, bows and holds out the right hand, and the anchor answers with both hands at
// the cheeks. The bloom at 2.25 and the wings at 2.55 each come 0.1 before the key they belong to,
// 2.35 and 2.65.
Gift Meet() {
  // Both arms have the same grip, palm and way to point, so what is in the hand keeps its
  // direction while the wrist and elbow move from one to the other.
  const Arm carry{{0.17f, 1.03f, 0.25f}, {-1, 0, 0}, {-0.1f, 0.1f, 1}, kFist, {0.5f, -1, -0.6f}};
  const Arm present{{0.1f, 1.19f, 0.35f}, {-1, 0, 0}, {-0.1f, 0.1f, 1}, kFist, {0.5f, -1, 0}};
  Act giver(Pose().At(-1.2f, 0, 90).Head({0, -22, 0}).RightArm(carry));
  // Four steps of 0.36 end at 1.44, before the next key at 1.85, and bring the giver from x -1.2
  // to -0.51. The rest of the way, to -0.29, comes with the key at 4.35.
  Walk(giver, 4, 0.23f, 0.36f);
  giver.Then(1.85f).Facing(62).Chest({-5, 0, 0}).Head({-4, -10, 0}).LeftArm(kBehindBack);
  giver.Then(2.35f)
      .Hips({0, -0.02f, -0.08f}, {14, 0, 0})
      .Chest({4, 4, 0})
      .Head({-14, -18, -5})
      .RightArm(present)
      .LeftFoot({{-0.02f, 0, -0.3f}, 6, 45});
  giver.Then(3.4f).Hips({0, -0.03f, -0.09f}, {16, 0, 0}).Head({-17, -18, -8});
  giver.Then(3.85f).Hips({}).Chest({}).Head({0, -15, 0}).RightArm(carry).Feet({});
  giver.Then(4.35f).At(-0.29f, 0, 14).Head({-2, -8, 0});
  Sway(giver, {4.9f});
  giver.Then(5.8f).Head({-3, -10, 11});

  Act anchor(Pose().At(-0.42f, 0, -14).Head({-6, -14, -4}).Arms(kBehindBack));
  anchor.Then(0.8f).Hips({0, 0.02f, 0.02f}).Head({-8, -4, 5}).Feet(kTiptoe);
  anchor.Then(1.3f).Hips({}).Chest({0, 10, 0}).Head({0, 30, 4}).Feet({});
  anchor.Then(1.9f).Facing(36).Chest({}).Head({2, 8, 8}).Arms(kFlared);
  anchor.Then(2.35f).Hips({0, -0.04f, 0}, {4, 0, 0}).Head({8, 8, 6});
  anchor.Then(2.65f)
      .Hips({0, 0.025f, 0})
      .Chest({-7, -10, 0})
      .Head({-2, -8, -6})
      .Arms(kAtCheek)
      .Feet(kTiptoe);
  anchor.Then(3.15f).Hips({}).Chest({-3, -14, 0}).Head({-2, -14, 8}).Feet({});
  anchor.Then(3.7f)
      .Hips({0, -0.04f, 0}, {5, 0, 0})
      .Chest({2, -4, 0})
      .Head({2, -4, -7})
      .Arms(kClasped);
  anchor.Then(4.3f).At(-0.29f, 0, 12).Hips({}).Chest({}).Head({-2, -8, 0});
  Sway(anchor, {4.9f});
  anchor.Then(5.8f).Head({-3, -10, 10}).RightFoot(kCoy);

  return {95102,
          "meet",
          {giver, {{2.25f, "bloom", RightHand, {0, 0, 0.2f}}, {0, "petals"}}},
          {Mirrored(anchor), {{2.55f, "wings", Body, {0, 0.08f, -0.14f}}}},
          {{0, {-0.95f, 1.1f}, 2.6f, 16, 5},
           {1.6f, {-0.1f, 1.05f}, 3, 6, 5},
           {2.5f, {0.05f, 1.1f}, 3.3f, -5, 4},
           {3.6f, {0.1f, 1.1f}, 3.2f, -8, 4},
           {5.8f, {0.1f, 1.08f}, 2.75f, 0, 3}}};
}

Act Disco() {
  Act act(Pose().At(-0.42f, 0, 6).Arms(kPumped));
  // The feet and the left arm are set here and not in up, so they last through all four beats.
  // Called first, up would keep the opening pose's arm and feet.
  const auto down = [&](float time) {
    act.Then(time)
        .Hips({0.04f, -0.08f, 0}, {6, 8, -4})
        .Chest({4, 8, 6})
        .Head({6, -4, 4})
        .RightArm(kPointAcross)
        .LeftArm(kOnHip)
        .Feet(kApart);
  };
  const auto up = [&](float time) {
    act.Then(time)
        .Hips({-0.045f, 0, 0}, {0, -4, 6})
        .Chest({-5, -4, -3})
        .Head({-8, -10, -2})
        .RightArm(kPointUp);
  };
  down(0.45f);
  up(0.85f);
  down(1.25f);
  up(1.65f);
  // Turns a little against the spin that follows, from 6 to -14.
  act.Then(2.05f)
      .Facing(-14)
      .Hips(kCrouch, {8, -10, 0})
      .Chest({4, -14, 0})
      .Head({0, 20, 0})
      .Arms(kPumped)
      .Feet({});
  // The facing adds up through the spin, 100, 240 and then 366, which is the opening 6 plus a full
  // turn. Each step is below 180 degrees, so the shorter way round is the way of the spin. A plain
  // 6 in place of 366 would lead back from 240.
  act.Then(2.25f).Facing(100).Jump(0.14f).Hips({}).Chest({}).Head({}).Arms(kClasped).Feet(kTucked);
  act.Then(2.42f).Facing(240).Jump(0.15f);
  act.Then(2.62f).Facing(366).Jump(0).Feet(kApart);
  act.Then(2.8f).Hips(kCrouch, {10, 0, 0}).Arms(kPumped);
  act.Then(3.15f)
      .Hips({-0.04f, -0.01f, 0}, {0, 0, 5})
      .Chest({-3, 0, -9})
      .Head({-4, -4, -6})
      .RightArm(kWaveOut)
      .LeftArm(kWaveIn);
  act.Then(3.35f).Hips({0, -0.07f, 0}).Chest({});
  act.Then(3.55f)
      .Hips({0.04f, -0.01f, 0}, {0, 0, -5})
      .Chest({-3, 0, 6})
      .Head({-4, -4, 5})
      .RightArm(kWaveIn)
      .LeftArm(kPumped);
  // 368 is 8 past the full turn, so the body turns on by 2 degrees and does not unwind.
  act.Then(4)
      .At(-0.33f, 0, 368)
      .Hips(kCrouch, {10, 0, 0})
      .Chest({4, 0, 0})
      .Head({4, 0, 0})
      .RightArm(kPumped)
      .LeftArm(kSwungBack);
  act.Then(4.35f)
      .Hips({-0.03f, 0, 0}, {0, 0, 5})
      .Chest({-5, 0, 1})
      .Head({-5, -8, 6})
      .RightArm(kPointUp)
      .LeftArm(kBehindBack);
  act.Then(5.4f).Head({-5, -8, 9});
  return act;
}

/// The partner does the same half a turn further on, so an upturned hand always finds a downturned.
Act Whirl() {
  // How far each body is from the middle: facing 90 this one stands at x -0.37, and a partner half
  // a turn on at 0.37.
  constexpr float kRadius = 0.37f;
  const auto holdHands = [](Pose& pose, float facing) -> Pose& {
    const quat turn = Turn(facing, {0, 1, 0});
    const vec3 place = turn * vec3(0, 0, -kRadius);
    const vec3 ahead = turn * vec3(0, 0, 1);
    // The left palm is turned up at a height of 1.02 and the right one down at 1.062. A partner
    // half a turn on has the right hand on this side, so it comes to lie over this left one. The
    // wrists are places on the stage and have to be given anew for each facing.
    return pose.At(place.x, place.z, facing)
        .LeftArm(Reach(turn * vec3(0.15f, 1.02f, -0.075f), {0, 1, 0}, ahead, kCupped))
        .RightArm(Reach(turn * vec3(-0.15f, 1.062f, -0.075f), {0, -1, 0}, ahead, kCupped));
  };
  Act act(Pose().At(-0.5f, 0, 90));
  act.Then(0.5f)
      .Hips({0, -0.05f, -0.05f}, {12, 0, 0})
      .Chest({8, 0, 0})
      .Head({6, 0, 0})
      .Arms(kFlared);
  act.Then(0.85f).Hips({}).Chest({-2, 0, 0}).Head({0, 0, 6}).Arms({});
  holdHands(act.Then(1.3f), 90);
  holdHands(act.Then(1.55f).Hips({0, -0.04f, 0}), 90);
  for (int eighth = 1; eighth <= 8; ++eighth) {
    // Eight steps of 45 degrees, from 90 to 450, keep the path close to a circle. A straight line
    // between two neighbouring places comes within 0.37 * cos 22.5 = 0.34 of the middle, where
    // quarter turns would cut in to 0.26.
    Pose& pose = act.Then(1.6f + 0.29f * eighth);
    holdHands(pose.Hips({0, -0.02f, 0.02f}, {-3, 0, 0}).Chest({-4, 0, 0}).Head({-5, 0, -8}),
              90 + 45.0f * eighth);
  }
  // Stays at 450, because going back to 90 would undo the whole turn.
  holdHands(act.Then(4.2f).Hips({0, -0.05f, 0}).Chest({}).Head({}), 450);
  holdHands(act.Then(4.6f)
                .Hips({0.02f, 0, 0.03f}, {5, 0, 0})
                .Chest({2, 0, 0})
                .Head({-6, 0, 9})
                .RightFoot(kKickedUp),
            450);
  act.Then(5.4f).Head({-5, 0, 12});
  return act;
}

// Whirl goes in without Mirrored, since a mirror image would bring two upturned hands together. It
// ends at 5.4, as Disco and the last shot do, so the same cues and shots fit both.
Gift Dance() {
  const Cue notes{0.4f, "notes", Body};
  return {95103,
          "dance",
          {Disco(), {notes, {0, "dance_floor"}, {4.25f, "confetti"}}},
          {Mirrored(Disco()), {notes}},
          {{0, {0, 1.1f}, 3.5f, 14, 9},
           {2.2f, {0, 1.08f}, 3.25f, -12, 6},
           {4.1f, {0, 1.05f}, 3, 4, 5},
           {4.7f, {0, 1.15f}, 3.2f, 0, 3},
           {5.4f, {0, 1.15f}, 3.1f, 0, 3}},
          Whirl()};
}

}  // namespace

// The acts are built anew at each call, so the caller owns what it gets.
std::vector<Gift> Gifts() { return {Kiss(), Fireworks(), Meet(), Dance()}; }

}  // namespace corvane::bake
