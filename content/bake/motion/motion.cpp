#include "bake/motion/motion.h"

#include "bake/kit/assets.h"

namespace corvane::bake {
namespace {

Animation Idle() {
  Animation idle{"idle"};
  const auto both = [&](int bone, quat turn) {
    idle.tracks.push_back({bone, {turn, turn}});
    const quat mirrored(turn.w, turn.x, -turn.y, -turn.z);
    idle.tracks.push_back({Right(bone), {mirrored, mirrored}});
  };
  both(kClavicle, Turn(-3, {0, 0, 1}));
  both(kUpperArm, Turn(-23, {0, 0, 1}));
  both(kForearm, Turn(12, -kArmOut));
  for (int finger = kIndex; finger <= kLittleTip; ++finger) both(finger, Turn(14, {0, 0, -1}));
  return idle;
}

}  // namespace

void PlanMotion(Plan& plan) {
  plan.jobs.push_back({"clips", {"motion"}, [](Files& files) {
                         const std::string path = "Assets/Game/Package/Clips/idle.glb";
                         files[path] = EncodeGlb({.joints = Skeleton(), .clips = {Idle()}});
                         const Json idle = {{"value", 0}, {"clip", path + "#idle"}, {"loop", true}};
                         AddJson(files, kAvatarStatesPath,
                                 {{"parameter", "Action"}, {"states", Json::array({idle})}});
                       }});
}

}  // namespace corvane::bake
