/*
 * Turns a Pose into turns of bones, in two stages. PoseUpperBody sets the root, spine and head and
 * then the arms, which read those turns to find their places. PlantFeet then lowers the body if a
 * leg is too short and bends the legs to the feet, whose places on the stage come from FootingOf.
 * Limbs are solved as if on the left, and For flips what goes in and what comes out. Stored turns
 * are relative to the parent bone, and Posture::Of adds them up from the root.
 */
#include "bake/motion/pose.h"

#include "engine/core/error.h"

namespace corvane::bake {
namespace {

constexpr vec3 kX{1, 0, 0};
constexpr vec3 kY{0, 1, 0};
constexpr vec3 kZ{0, 0, 1};
// PoseArm fails beyond these three limits. The first is a length, the others are degrees.
constexpr float kReachTolerance = 0.02f;
constexpr float kMostWristBend = 85;
constexpr float kMostWristTwist = 135;

vec3 Flip(vec3 v) { return {-v.x, v.y, v.z}; }
// Mirrors at the plane x = 0: a turn about x stays, and turns about y and z change their sense.
// Flipping twice gives the first value back, which lets For go both ways.
quat Flip(quat q) { return {q.w, q.x, -q.y, -q.z}; }

/// Takes the left side's `value` to `side`, and back.
template <typename T>
T For(Side side, T value) {
  return side == kLeft ? value : Flip(value);
}

/// The rotation that takes `fromAim` to `aim`, and `fromSide` as near as it can to `side`.
quat Align(vec3 fromAim, vec3 fromSide, vec3 aim, vec3 side) {
  // The first vector is kept exactly and the second is brought to a right angle with it. The two
  // must not be parallel, or their cross product is zero and has no direction.
  const auto frame = [](vec3 x, vec3 y) {
    const vec3 z = glm::normalize(glm::cross(x, y));
    return glm::quat_cast(glm::mat3(glm::normalize(x), glm::cross(z, glm::normalize(x)), z));
  };
  return frame(aim, side) * glm::inverse(frame(fromAim, fromSide));
}

/// Two bones and the hinge between them.
struct Limb {
  vec3 upper;
  vec3 lower;
  vec3 hinge;

  // Reads the bones first, first + 1 and first + 2, so their numbers must follow each other
  // outwards along the limb.
  Limb(int first, vec3 hingeAxis)
      : upper(RestPosition(first + 1) - RestPosition(first)),
        lower(RestPosition(first + 2) - RestPosition(first + 1)),
        hinge(hingeAxis) {}

  float Length() const { return glm::length(upper) + glm::length(lower); }

  /// The rotations of both bones that bring the end to `reach` from the start, bent towards `pole`.
  std::array<quat, 2> Solve(vec3 reach, vec3 pole) const {
    const float a = glm::length(upper), b = glm::length(lower);
    // A target out of reach is drawn in along the same line to just under the full length. The
    // reach must not be zero, nor the pole parallel to it.
    const float distance = std::min(glm::length(reach), 0.9995f * (a + b));
    const vec3 line = glm::normalize(reach);
    const vec3 aside = glm::normalize(pole - line * glm::dot(pole, line));
    // The law of cosines tells how far along the line the middle joint lies. With two bones of 0.3
    // and a distance of 0.5 that is 0.25, and the joint stands out by sqrt(0.09 - 0.0625), about
    // 0.17. The max keeps the root real when the target is nearer than the difference of the two
    // lengths.
    const float along = (a * a - b * b + distance * distance) / (2 * distance);
    const vec3 middle = line * along + aside * std::sqrt(std::max(a * a - along * along, 0.0f));
    const vec3 axis = glm::cross(aside, line);
    return {Align(upper, hinge, middle, axis), Align(lower, hinge, line * distance - middle, axis)};
  }
};

/// The arm as the left arm of a chest at rest would have to do it.
Arm OnRestingChest(Arm arm, Side side, const Posture& posture) {
  if (arm.anchor == Arm::Anchor::Chest) return arm;
  const bool onHead = arm.anchor == Arm::Anchor::Head;
  const Placement chest = posture.Of(kChest);
  // Taking the chest's rotation out again is what keeps a hand at its place on the head or the
  // stage however the chest leans.
  const quat back = glm::inverse(chest.rotation);
  const vec3 wrist = onHead ? posture.Carry(kHead, For(side, arm.wrist)) : arm.wrist;
  arm.wrist = For(side, RestPosition(kChest) + back * (wrist - chest.position));
  // The elbow is not converted and stays relative to the chest. A zero way to point stays zero
  // here, so PoseArm can still tell it.
  for (vec3* way : {&arm.palm, &arm.points}) {
    *way = For(side, back * (onHead ? posture.Of(kHead).rotation * For(side, *way) : *way));
  }
  return arm;
}

void PoseFingers(Posture& posture, Side side, const Grip& grip) {
  const auto set = [&](int bone, quat turn) { posture.turns[On(side, bone)] = For(side, turn); };
  const vec3 thumb = RestPosition(kThumbTip) - RestPosition(kThumb);
  const vec3 acrossPalm = glm::cross(thumb, -kZ - 0.4f * kArmOut);
  set(kThumb, Turn(48 * grip.thumbOpposed, -kZ) *
                  Turn(42 * grip.curl[0] + 68 * grip.thumbOpposed, kArmAlong) *
                  Turn(18 * grip.curl[0], acrossPalm));
  set(kThumbTip, Turn(55 * grip.curl[0], acrossPalm));
  for (int finger = 1; finger < 5; ++finger) {
    const float curl = grip.curl[finger];
    // Straight fingers fan out by the spread, and curled ones draw together by 8. The last factor
    // is 1.4, 0.4, -0.6 and -1.6 for the four fingers, so a spread of 5 turns straight ones by 7,
    // 2, -3 and -8 degrees.
    const float fan = (grip.spread * (1 - curl) - 8 * curl) * (2.4f - finger);
    set(kThumb + 2 * finger, Turn(78 * curl, -kZ) * Turn(fan, -kArmOut));
    set(kThumbTip + 2 * finger, Turn(95 * curl, -kZ));
  }
}

/// The shoulder follows a hand that goes up or forwards.
quat Shrug(vec3 wrist) {
  return Turn(-14 * Ramp(0.1f, 0.42f, wrist.z), kY) * Turn(20 * Ramp(1.1f, 1.65f, wrist.y) - 2, kZ);
}

void PoseArm(Posture& posture, Side side, const Arm& given) {
  const Arm arm = OnRestingChest(given, side, posture);
  const Limb limb(kUpperArm, -kArmOut);
  const quat clavicle = Shrug(arm.wrist);
  // The clavicle moves the shoulder, so the reach is measured from where the shoulder ends up.
  const vec3 reach = arm.wrist - RestPosition(kClavicle) -
                     clavicle * (RestPosition(kUpperArm) - RestPosition(kClavicle));
  const auto [upper, lower] = limb.Solve(reach, arm.elbow);

  const vec3 forearm = lower * kArmAlong;
  const vec3 points = arm.points == vec3(0) ? forearm : glm::normalize(arm.points);
  const quat hand = Align(kArmAlong, -kArmOut, points, arm.palm);
  const quat wrist = glm::inverse(lower) * hand;
  // The part of the wrist's rotation that goes about the arm's own length, while bend below is the
  // angle between forearm and hand.
  const float twist =
      glm::degrees(2 * std::atan(glm::dot(vec3(wrist.x, wrist.y, wrist.z), kArmAlong) / wrist.w));
  const float bend = glm::degrees(std::acos(std::min(glm::dot(forearm, points), 1.0f)));
  // Positive when the wrist is too far away. Up to 0.02 is let through, and Solve then leaves the
  // hand slightly short of its place.
  const float lack = glm::length(reach) - limb.Length();
  if (lack > kReachTolerance || bend > kMostWristBend || std::abs(twist) > kMostWristTwist) {
    Fail("the {} hand is {:.2f} beyond reach, bent by {:.0f} and twisted by {:.0f} degrees",
         side == kLeft ? "left" : "right", lack, bend, twist);
  }
  // Shared between elbow and wrist, the twist wrings neither of them thin.
  const quat twisted = lower * Turn(twist / 2, limb.lower);

  quat parent(1, 0, 0, 0);
  int bone = kClavicle;
  // These rotations are relative to the chest, so the parent's is taken out of each before it is
  // stored. Their order must match the bones' numbers from the clavicle on.
  for (const quat rotation : {clavicle, upper, twisted, hand}) {
    posture.turns[On(side, bone++)] = For(side, glm::inverse(parent) * rotation);
    parent = rotation;
  }
  PoseFingers(posture, side, arm.grip);
}

quat FootRotation(const Footing& foot) { return Turn(foot.heading, kY) * Turn(foot.heelLift, kX); }

// The foot is placed by its ball, so lifting the heel turns it about the ball and raises the
// ankle.
vec3 Ankle(const Footing& foot) {
  return foot.ball + FootRotation(foot) * (RestPosition(kFoot) - RestPosition(kToe));
}

}  // namespace

// The share lets neighbouring bones split one lean: of a chest turn of 8 the spine and the chest
// take 4 each, and neck and head split theirs 0.4 to 0.6.
quat Lean::Rotation(float share) const {
  return Turn(share * turn, kY) * Turn(share * bow, kX) * Turn(share * tilt, -kZ);
}

Pose Mirrored(Pose pose) {
  pose.place = Flip(pose.place);
  pose.hipShift = Flip(pose.hipShift);
  pose.facing = -pose.facing;
  for (Lean* lean : {&pose.hips, &pose.chest, &pose.head})
    *lean = {lean->bow, -lean->turn, -lean->tilt};
  std::swap(pose.feet[kLeft], pose.feet[kRight]);
  std::swap(pose.arms[kLeft], pose.arms[kRight]);
  for (Arm& arm : pose.arms) {
    // Other arms, and the feet, are given in the left side's terms, so swapping them is enough.
    // Stage coordinates are real places and have to be flipped as well; the elbow is relative to
    // the chest even then and stays.
    if (arm.anchor != Arm::Anchor::Stage) continue;
    for (vec3* vector : {&arm.wrist, &arm.palm, &arm.points}) *vector = Flip(*vector);
  }
  return pose;
}

// Climbs to the root at each call, so it sees the latest turns, and those of the bones above must
// already be set.
Placement Posture::Of(int bone) const {
  const int parent = Skeleton()[bone].parent;
  if (parent < 0) return {rootPosition, turns[bone]};
  const Placement above = Of(parent);
  return {above.position + above.rotation * (RestPosition(bone) - RestPosition(parent)),
          above.rotation * turns[bone]};
}

vec3 Posture::Carry(int bone, vec3 rest) const {
  const Placement placement = Of(bone);
  return placement.position + placement.rotation * (rest - RestPosition(bone));
}

// The turn-out opens each foot away from the other: facing 10 with a turn-out of 12 gives headings
// of 22 on the left and -2 on the right.
Footing FootingOf(const Pose& pose, Side side) {
  const Foot& foot = pose.feet[side];
  return {pose.place + Turn(pose.facing, kY) * For(side, RestPosition(kToe) + foot.shift),
          pose.facing + (side == kLeft ? foot.turnOut : -foot.turnOut), foot.heelLift};
}

Posture PoseUpperBody(const Pose& pose) {
  Posture posture;
  posture.turns[kRoot] = Turn(pose.facing, kY);
  // The hip shift is turned with the body, so its z is always forwards for the avatar and not for
  // the stage.
  posture.rootPosition += pose.place + posture.turns[kRoot] * pose.hipShift;
  posture.turns[kPelvis] = pose.hips.Rotation();
  posture.turns[kSpine] = posture.turns[kChest] = pose.chest.Rotation(0.5f);
  posture.turns[kNeck] = pose.head.Rotation(0.4f);
  posture.turns[kHead] = pose.head.Rotation(0.6f);
  for (const Side side : {kLeft, kRight}) PoseArm(posture, side, pose.arms[side]);
  return posture;
}

void PlantFeet(Posture& posture, const std::array<Footing, 2>& feet) {
  const Limb limb(kThigh, kX);
  const auto reach = [&](Side side) {
    return Ankle(feet[side]) - posture.Of(On(side, kThigh)).position;
  };
  for (const Side side : {kLeft, kRight}) {
    const vec3 leg = reach(side);
    // Kept under the 0.9995 that Solve allows, so a leg at its limit is not shortened a second
    // time.
    const float length = 0.999f * limb.Length();
    const float highest =
        std::sqrt(std::max(length * length - leg.x * leg.x - leg.z * leg.z, 0.0f));
    // Lowers the root but never raises it. With a leg of 0.8 and an ankle 0.3 to the side, the hip
    // may be sqrt(0.64 - 0.09) = 0.74 above it; from 0.78 the body sinks by 0.04. The second leg
    // is measured from the root as the first has left it.
    posture.rootPosition.y -= std::max(-leg.y - highest, 0.0f);
  }
  for (const Side side : {kLeft, kRight}) {
    const Footing& foot = feet[side];
    const vec3 knee = Turn(foot.heading, kY) * kZ;
    const auto [thigh, calf] = limb.Solve(For(side, reach(side)), For(side, knee));
    // The toes bend back against the lifted heel by at most 50 degrees, scaled by how high the
    // ball is.
    const float toeBend = std::clamp(foot.heelLift, 0.0f, 50.0f) * Ramp(0.09f, 0.035f, foot.ball.y);
    quat parent = posture.Of(kPelvis).rotation;
    int bone = kThigh;
    // Thigh and calf were solved as a left leg and are flipped back. The foot's heading already
    // has its side's sign, so its rotation is used as it is.
    for (const quat rotation : {For(side, thigh), For(side, calf), FootRotation(foot),
                                FootRotation(foot) * Turn(-toeBend, kX)}) {
      posture.turns[On(side, bone++)] = glm::inverse(parent) * rotation;
      parent = rotation;
    }
  }
}

}  // namespace corvane::bake
