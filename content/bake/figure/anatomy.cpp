/*
 * Models the body below the head as distance fields, negative inside, and gives points their bone
 * weights. Simple shapes and lofts are joined by `Blend`, a rounded union, and cut by `Overlap`, a
 * rounded intersection. The limbs' fields fold both sides onto the left one, and `Body` joins them
 * to the trunk. `Weights` lays the arms over `TrunkWeights`, which already holds the legs. Arms
 * are measured in the coordinates of `FromShoulder`, and the plane of `PastArmpit` parts them from
 * the trunk.
 */
#include "bake/figure/anatomy.h"

namespace corvane::bake {
namespace {

constexpr int kFingers[] = {kThumb, kIndex, kMiddle, kRing, kLittle};

Loft TrunkLoft(bool female) {
  if (female) {
    return Loft({{1.28f, 0.122f, 0.036f, -0.066f},
                 {1.21f, 0.119f, 0.058f, -0.076f},
                 {1.14f, 0.110f, 0.072f, -0.076f},
                 {1.06f, 0.094f, 0.070f, -0.064f},
                 {0.99f, 0.083f, 0.065f, -0.054f},
                 {0.925f, 0.103f, 0.072f, -0.068f},
                 {0.86f, 0.132f, 0.076f, -0.093f},
                 {0.80f, 0.145f, 0.072f, -0.103f},
                 {0.72f, 0.136f, 0.058f, -0.082f}});
  }
  return Loft({{1.28f, 0.146f, 0.048f, -0.076f},
               {1.21f, 0.143f, 0.076f, -0.090f},
               {1.14f, 0.134f, 0.094f, -0.090f},
               {1.06f, 0.122f, 0.088f, -0.079f},
               {0.985f, 0.111f, 0.081f, -0.070f},
               {0.92f, 0.112f, 0.078f, -0.073f},
               {0.86f, 0.121f, 0.076f, -0.085f},
               {0.80f, 0.130f, 0.073f, -0.093f},
               {0.72f, 0.126f, 0.064f, -0.080f}});
}

// Starts like `TrunkLoft` but passes over the waist: a woman's trunk narrows to a half width of
// 0.083 at 0.99, while the rings on either side of that height here have 0.109 and 0.117.
Loft DrapedLoft(bool female) {
  if (female) {
    return Loft({{1.28f, 0.122f, 0.036f, -0.066f},
                 {1.21f, 0.119f, 0.062f, -0.076f},
                 {1.13f, 0.113f, 0.094f, -0.079f},
                 {1.04f, 0.109f, 0.094f, -0.077f},
                 {0.94f, 0.117f, 0.086f, -0.081f},
                 {0.86f, 0.135f, 0.080f, -0.096f},
                 {0.78f, 0.15f, 0.078f, -0.105f}});
  }
  return Loft({{1.28f, 0.146f, 0.048f, -0.076f},
               {1.21f, 0.143f, 0.076f, -0.090f},
               {1.14f, 0.135f, 0.095f, -0.091f},
               {1.04f, 0.126f, 0.094f, -0.086f},
               {0.92f, 0.121f, 0.086f, -0.083f},
               {0.80f, 0.134f, 0.080f, -0.095f}});
}

// The fifth value is the centre's x. It grows to 0.100 at the ankle, which is where `Foot` is
// centred too.
Loft LegLoft(bool female) {
  if (female) {
    return Loft({{0.84f, 0.060f, 0.056f, -0.070f, 0.067f},
                 {0.75f, 0.071f, 0.070f, -0.078f, 0.079f},
                 {0.66f, 0.068f, 0.072f, -0.068f, 0.082f},
                 {0.55f, 0.057f, 0.064f, -0.053f, 0.083f},
                 {0.46f, 0.045f, 0.054f, -0.041f, 0.085f},
                 {0.41f, 0.045f, 0.047f, -0.045f, 0.088f},
                 {0.33f, 0.050f, 0.041f, -0.062f, 0.094f},
                 {0.23f, 0.039f, 0.030f, -0.053f, 0.098f},
                 {0.14f, 0.029f, 0.020f, -0.041f, 0.100f},
                 {0.07f, 0.028f, 0.020f, -0.042f, 0.100f}});
  }
  return Loft({{0.84f, 0.056f, 0.060f, -0.070f, 0.063f},
               {0.75f, 0.065f, 0.071f, -0.075f, 0.074f},
               {0.66f, 0.065f, 0.074f, -0.069f, 0.081f},
               {0.55f, 0.059f, 0.068f, -0.057f, 0.085f},
               {0.46f, 0.049f, 0.058f, -0.045f, 0.087f},
               {0.41f, 0.048f, 0.051f, -0.048f, 0.089f},
               {0.33f, 0.054f, 0.044f, -0.066f, 0.094f},
               {0.23f, 0.042f, 0.033f, -0.056f, 0.098f},
               {0.14f, 0.032f, 0.023f, -0.043f, 0.100f},
               {0.07f, 0.031f, 0.023f, -0.044f, 0.100f}});
}

// Pairs of a distance down the arm and the radius there, in rising order. The elbow is a dip:
// 0.036, 0.0305, 0.033 for a woman.
std::vector<vec2> ArmRadii(bool female) {
  if (female) {
    return {{0, 0.035f},      {0.055f, 0.039f}, {0.13f, 0.036f}, {kElbow, 0.0305f},
            {0.275f, 0.033f}, {0.35f, 0.027f},  {kWrist, 0.022f}};
  }
  return {{0, 0.041f},      {0.06f, 0.047f}, {0.13f, 0.044f}, {kElbow, 0.0365f},
          {0.275f, 0.039f}, {0.35f, 0.032f}, {kWrist, 0.026f}};
}

/// The top of the trunk: it slopes from the neck down to the shoulders.
float Yoke(vec3 p, bool female) {
  // The small constant rounds the ridge, where a plain absolute value would leave a crease: at x =
  // 0 this is 0.02.
  const float across = std::sqrt(p.x * p.x + 0.0004f);
  // The factor is about 1 / sqrt(1 + 0.36 * 0.36), which turns the height above a sloping plane
  // into a distance from it.
  return (p.y - (female ? 1.31f - 0.38f * across : 1.326f - 0.36f * across)) * 0.94f;
}

// Two tapers that meet at the middle joint with the same radius. Relies on a finger's second bone
// having the number after its first.
float Finger(vec3 left, int finger, float girth) {
  const float radius = girth * (finger == kThumb ? 0.0124f : finger == kLittle ? 0.0092f : 0.0102f);
  const vec3 joint = RestPosition(finger + 1);
  return std::min(
      Taper(left, RestPosition(finger), joint, radius * (finger == kThumb ? 1.45f : 1.08f), radius),
      Taper(left, joint, FingerEnd(finger), radius, radius * 0.88f));
}

// Takes the nearest finger, at a girth of 1 for both genders, and bends it within 8 mm of its
// joint. `held` fades the finger out into the rigid hand, both behind the knuckle and from 2 to 12
// mm off the finger's surface.
Skin HandWeights(vec3 left) {
  const int finger =
      std::ranges::min(kFingers, {}, [left](int bone) { return Finger(left, bone, 1); });
  const vec3 knuckle = RestPosition(finger);
  const vec3 joint = RestPosition(finger + 1);
  const vec3 along = glm::normalize(joint - knuckle);
  const float bent = Ramp(-0.008f, 0.008f, glm::dot(left - joint, along));
  const float held =
      Ramp(-0.012f, finger == kThumb ? 0.022f : 0.010f, glm::dot(left - knuckle, along)) *
      Ramp(0.012f, 0.002f, Finger(left, finger, 1));
  return Mix(Skin::Rigid(kHand), Mix(Skin::Rigid(finger), Skin::Rigid(finger + 1), bent), held);
}

// Expects a point already folded onto the left side, and yields left bones.
Skin ArmWeights(vec3 left) {
  const float down = FromShoulder(left).x;
  const Skin arm = Mix(Skin::Rigid(kUpperArm), Skin::Rigid(kForearm),
                       Ramp(kElbow - 0.04f, kElbow + 0.04f, down));
  return Mix(arm, HandWeights(left), Ramp(kWrist - 0.018f, kWrist + 0.018f, down));
}

Skin LegWeights(vec3 p) {
  const Skin foot = Mix(Skin::Rigid(kFoot), Skin::Rigid(kToe), Ramp(0.06f, 0.11f, p.z));
  // The instep counts as lower than it is, so that it goes with the foot: at z = 0.12 a height of
  // 0.105 counts as 0.07, which is all foot.
  const Skin shin =
      Mix(Skin::Rigid(kCalf), foot, Ramp(0.125f, 0.07f, p.y - 0.35f * std::max(p.z - 0.02f, 0.0f)));
  return Mix(Skin::Rigid(kThigh), shin, Ramp(0.495f, 0.385f, p.y));
}

// Works on its own copy, so `TrunkWeights` can still mix the left leg with its mirrored twin.
Skin OnRight(Skin skin) {
  for (int& joint : skin.joints) joint = Right(joint);
  return skin;
}

}  // namespace

vec3 FromShoulder(vec3 p) {
  const vec3 offset = LeftSide(p) - RestPosition(kUpperArm);
  return {glm::dot(offset, kArmAlong), glm::dot(offset, kArmOut), offset.z};
}

// The factors are nearly a unit normal, so this is close to a true distance. The plane leans
// inwards as it rises: it crosses x = 0.154 at a height of 1.115, but about 0.121 at 1.2.
float PastArmpit(vec3 p) { return (std::abs(p.x) - 0.154f) * 0.93f + (p.y - 1.115f) * 0.36f; }

float ShoulderFillet(vec3 p) { return glm::mix(0.022f, 0.05f, Ramp(1.16f, 1.24f, p.y)); }

vec3 KeepSupple(vec3 p) {
  // Beyond the armpit the joint is the elbow, elsewhere the knee.
  const float fromJoint =
      PastArmpit(p) > 0 ? FromShoulder(p).x - kElbow : p.y - RestPosition(kCalf).y;
  const float bellows = 0.0045f * Bump(fromJoint, 0.085f);
  const float armpit = 0.004f * Bump(PastArmpit(p), 0.06f) * Bump(p.y - 1.13f, 0.12f);
  return p + 0.002f * glm::sin(vec3(p.y, p.y + p.x, p.y - 0.03f) * 52.0f) +
         bellows * vec3(std::cos(fromJoint * 120), 0, std::sin(fromJoint * 120)) +
         armpit * vec3(0, std::cos(p.z * 110), std::sin(PastArmpit(p) * 130));
}

// The lofts and radii read `female_`, which therefore has to stay declared before them.
Anatomy::Anatomy(Gender gender)
    : female_(gender == Gender::Female),
      trunk_(TrunkLoft(female_)),
      draped_(DrapedLoft(female_)),
      leg_(LegLoft(female_)),
      armRadii_(ArmRadii(female_)) {}

float Anatomy::Trunk(vec3 p, float drape) const {
  float d = drape > 0 ? glm::mix(trunk_(p), draped_(p), drape) : trunk_(p);
  // The loft runs on upwards without end, so the yoke has to close it. The neck is blended in
  // afterwards, or the yoke would cut it off.
  d = Overlap(d, Yoke(p, female_), 0.06f);
  if (female_)
    d = Blend(d, Taper(LeftSide(p), {0, 1.125f, 0.040f}, {0.046f, 1.122f, 0.046f}, 0.046f, 0.047f),
              0.045f);
  const float radius = kNeckRadius * (female_ ? 0.93f : 1.05f);
  return Blend(d, Taper(p, {0, 1.26f, kNeckZ - 0.004f}, {0, 1.42f, kNeckZ}, radius, radius),
               0.035f);
}

// Cuts the endless loft to heights from 0.045 to 0.86, with rounded rims.
float Anatomy::Leg(vec3 p) const {
  return Overlap(leg_(LeftSide(p)), std::max(p.y - 0.86f, 0.045f - p.y), 0.04f);
}

float Anatomy::Hips(vec3 p) const {
  // The trunk's lower end rises to the sides, from 0.712 in the middle to 0.737 at x = 0.1, and
  // leaves the rest to the legs.
  const float trunk = Overlap(Trunk(p, 0), 0.712f + 0.25f * std::abs(p.x) - p.y, 0.08f);
  return Blend(trunk, Leg(p), 0.025f);
}

float Anatomy::Arm(vec3 p) const {
  vec3 q = FromShoulder(p);
  // The shoulder's cap sits low, so that it rounds off instead of peaking when the arm hangs.
  q.y += 0.008f * Ramp(0.07f, -0.01f, q.x) - (female_ ? 0.002f : 0.011f) * Ramp(0.22f, 0.06f, q.x);
  // Stretching the space flattens the limb: a man's wrist, of radius 0.026, is only about 0.022
  // thick from its middle to its back.
  q.y *= 1 + 0.16f * Ramp(0.3f, kWrist, q.x);
  // Clamping to the arm's length rounds off both ends, as on a capsule whose radius varies.
  const float down = std::clamp(q.x, 0.0f, kWrist);
  return glm::distance(q, vec3(down, 0, 0)) - Curve(down, armRadii_);
}

float Anatomy::Hand(vec3 p) const {
  const float girth = female_ ? 0.96f : 1.1f;
  vec3 q = FromShoulder(p) - vec3(kWrist, 0, 0);
  // Far up the arm the fingers need no evaluation. The result is at least 0.11, well beyond the
  // 0.015 over which `Body` blends the hand into the arm.
  if (q.x < -0.06f) return 0.05f - q.x;
  // Cups the palm: 0.04 from its middle line the surface sits about 5 mm further towards the
  // palm's side.
  q.y += 3.2f * q.z * q.z;
  const float halfWidth = glm::mix(0.024f, 0.0395f, Ramp(-0.005f, 0.065f, q.x));
  const float palm =
      RoundBox(q, {0.047f, 0.0005f, 0}, vec3(0.046f, 0.0155f * girth, halfWidth), 0.0148f);
  float fingers = 1;
  // A plain minimum keeps neighbouring fingers apart, where a blend would web them. Only their
  // roots melt into the palm.
  for (const int finger : kFingers) fingers = std::min(fingers, Finger(LeftSide(p), finger, girth));
  return Blend(palm, fingers, 0.012f);
}

float Anatomy::Foot(vec3 p) const {
  // Dividing the point widens the foot by 12% and lengthens it by 8%, so the result is only
  // roughly a distance.
  const vec3 q = (LeftSide(p) - vec3(0.1f, 0, 0)) / vec3(1.12f, 1, 1.08f);
  float d = Taper(q, {0, 0.046f, -0.022f}, {0.002f, 0.036f, 0.06f}, 0.028f, 0.02f);
  d = Blend(d, Taper(q, {0, 0.078f, -0.005f}, {-0.004f, 0.04f, 0.06f}, 0.022f, 0.018f), 0.02f);
  d = Blend(d, Ellipsoid(q, {0.002f, 0.034f, 0.068f}, {0.037f, 0.017f, 0.04f}), 0.02f);
  float toes = Taper(q, {-0.02f, 0.034f, 0.08f}, {-0.02f, 0.032f, 0.113f}, 0.012f, 0.012f);
  for (int i = 0; i < 4; ++i) {
    // The smaller toes step back ever faster: their tips lie at z = 0.114, 0.1096, 0.1008 and
    // 0.0876.
    const vec3 tip(-0.002f + 0.0115f * i, 0.029f, 0.114f - 0.0022f * i * (i + 1));
    toes = std::min(toes, Taper(q, tip + vec3(0, 0.003f, -0.025f), tip, 0.008f, 0.0075f));
  }
  // The cut at a height of 0.019 makes the sole flat.
  return Overlap(Blend(d, toes, 0.008f), 0.019f - p.y, 0.008f);
}

float Anatomy::Body(vec3 p) const {
  // Down here the trunk and arms are too far off to matter, and above it the foot is, so the
  // surface runs through the switch unbroken.
  if (p.y < 0.2f) return Blend(Leg(p), Foot(p), 0.025f);
  return Blend(Hips(p), Blend(Arm(p), Hand(p), 0.015f), ShoulderFillet(p));
}

Skin Anatomy::TrunkWeights(vec3 p, float spread) const {
  const float across = std::abs(p.x);
  Skin skin = Mix(Skin::Rigid(kPelvis), Skin::Rigid(kSpine), Ramp(0.88f, 1.0f, p.y));
  skin = Mix(skin, Skin::Rigid(kChest), Ramp(1.0f, 1.14f, p.y));
  const int clavicle = p.x < 0 ? Right(kClavicle) : kClavicle;
  skin = Mix(skin, Skin::Rigid(clavicle), Ramp(0.04f, 0.14f, across) * Ramp(1.12f, 1.24f, p.y));
  const Skin neck = Mix(Skin::Rigid(kNeck), Skin::Rigid(kHead), Ramp(1.335f, 1.40f, p.y));
  // The distance from the neck's axis keeps the shoulders, which reach the same height, from
  // turning with the head.
  skin = Mix(skin, neck,
             Ramp(1.275f, 1.335f, p.y) * Ramp(0.1f, 0.055f, glm::length(vec2(p.x, p.z - kNeckZ))));

  // Depends on height and depth alone, so one result serves both legs.
  const Skin leg = LegWeights(p);
  const Skin legs = Mix(OnRight(leg), leg, Ramp(-spread, spread, p.x));
  // The legs take over along a slanting crease: from 0.82 downwards in the middle, but from about
  // 0.876 at the outer hip.
  return Mix(skin, legs, Ramp(0.85f, 0.70f, p.y - 0.4f * (std::min(across, 0.14f) - 0.074f)));
}

Skin Anatomy::Weights(vec3 p) const {
  // Inner thighs follow their own leg up to 0.66. From there the shared zone widens from 1 to 40
  // mm a side, so that the crotch stretches instead of tearing.
  const Skin trunk = TrunkWeights(p, glm::mix(0.001f, 0.04f, Ramp(0.66f, 0.74f, p.y)));
  const float down = FromShoulder(p).x;
  const float blend = glm::mix(0.026f, 0.05f, Ramp(1.1f, 1.22f, p.y));
  // A man's broader chest pushes the armpit of his clothes outwards.
  const float armpit = female_ ? 0 : 0.013f * Ramp(1.22f, 1.12f, p.y);
  // Being past the plane is not enough, since it leans in over the shoulder: the point must also
  // lie far enough down the arm.
  const float share = Ramp(-blend, blend, PastArmpit(p) - armpit) * Ramp(-0.07f, 0.05f, down);
  if (share == 0) return trunk;
  const Skin arm = ArmWeights(LeftSide(p));
  return Mix(trunk, p.x < 0 ? OnRight(arm) : arm, share);
}

}  // namespace corvane::bake
