#include "bake/kit/skeleton.h"

#include <array>

namespace corvane::bake {
namespace {

constexpr vec3 kShoulder{0.138f, 1.228f, -0.012f};
constexpr float kUpperArmLength = 0.222f;
constexpr float kForearmLength = 0.198f;
constexpr vec3 kHandScale{1.08f, 1.15f, 1.15f};

/// Face tracking adds yaw to a bone's x angle, roll to y and pitch to z, so the bones' X runs along
/// the spine, Y forwards and Z sideways. Sockets stay upright for the effects that hang on them.
constexpr quat kBoneFrame{0.5f, 0.5f, 0.5f, 0.5f};
constexpr quat kUpright{1, 0, 0, 0};

/// A point given from the left wrist: along the arm, out of the back of the hand, forwards.
vec3 OnHand(vec3 p) {
  p *= kHandScale;
  return kShoulder + kArmAlong * (kUpperArmLength + kForearmLength + p.x) + kArmOut * p.y +
         vec3(0, 0, p.z);
}

/// Knuckle, middle joint and end of each finger, thumb first.
constexpr std::array<std::array<vec3, 3>, 5> kFingers{{
    {{{0.022f, -0.006f, 0.019f}, {0.046f, -0.015f, 0.046f}, {0.071f, -0.021f, 0.062f}}},
    {{{0.074f, 0.001f, 0.0255f}, {0.104f, -0.002f, 0.031f}, {0.130f, -0.009f, 0.035f}}},
    {{{0.077f, 0.003f, 0.008f}, {0.110f, 0.000f, 0.010f}, {0.139f, -0.008f, 0.012f}}},
    {{{0.075f, 0.002f, -0.0095f}, {0.105f, -0.001f, -0.012f}, {0.132f, -0.009f, -0.014f}}},
    {{{0.069f, -0.001f, -0.025f}, {0.093f, -0.004f, -0.032f}, {0.113f, -0.010f, -0.037f}}},
}};

std::vector<Joint> LeftSideJoints() {
  std::vector<Joint> side = {
      {"Clavicle", kChest, {0.03f, 1.245f, -0.012f}},
      {"UpperArm", kClavicle, kShoulder},
      {"Forearm", kUpperArm, kShoulder + kArmAlong * kUpperArmLength + vec3(0, 0, -0.006f)},
      {"Hand", kForearm, OnHand(vec3(0))},
      {"inhand", kHand, OnHand({0.062f, -0.03f, 0})},
  };
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Finger" + std::to_string(i);
    side.push_back({name, kHand, OnHand(kFingers[i][0])});
    side.push_back({name + "1", kThumb + 2 * i, OnHand(kFingers[i][1])});
  }
  side.push_back({"Thigh", kPelvis, {0.074f, 0.79f, 0}});
  side.push_back({"Calf", kThigh, {0.088f, 0.44f, 0.006f}});
  side.push_back({"Foot", kCalf, {0.1f, 0.09f, -0.012f}});
  side.push_back({"Toe0", kFoot, {0.1f, 0.03f, 0.085f}});
  return side;
}

std::vector<Joint> Build() {
  std::vector<Joint> joints = {
      {"Bip001", -1, {0, 0.84f, 0}, kBoneFrame},
      {"Bip001 Pelvis", kRoot, {0, 0.84f, 0}, kBoneFrame},
      {"Bip001 Spine", kPelvis, {0, 0.95f, -0.005f}, kBoneFrame},
      {"Bip001 Spine1", kSpine, {0, 1.08f, -0.008f}, kBoneFrame},
      {"Bip001 Neck", kChest, {0, 1.29f, kNeckZ}, kBoneFrame},
      {"Bip001 Head", kNeck, {0, 1.38f, kNeckZ}, kBoneFrame},
      {"back", kChest, {0, 1.14f, -0.11f}, kUpright},
  };
  for (const std::string side : {"L", "R"}) {
    for (Joint joint : LeftSideJoints()) {
      const bool socket = joint.name == "inhand";
      joint.name = socket ? "inhand_" + side : "Bip001 " + side + " " + joint.name;
      joint.frame = socket ? kUpright : kBoneFrame;
      if (side == "R") {
        joint.parent = Right(joint.parent);
        joint.position.x = -joint.position.x;
      }
      joints.push_back(joint);
    }
  }
  return joints;
}

}  // namespace

const std::vector<Joint>& Skeleton() {
  static const std::vector<Joint> kJoints = Build();
  return kJoints;
}

vec3 FingerEnd(int finger) { return OnHand(kFingers[(finger - kThumb) / 2][2]); }

}  // namespace corvane::bake
