#include "bake/motion/motion.h"

#include <fmt/format.h>

#include "bake/kit/assets.h"
#include "bake/motion/act.h"
#include "bake/motion/props.h"

namespace corvane::bake {
namespace {

Act Idle() {
  const Arm loose{.wrist = {0.272f, 0.846f, 0.05f}, .grip = {{0.3f, 0.22f, 0.3f, 0.36f, 0.42f}}};
  Act act(Pose()
              .LeftFoot({{0.005f, 0, 0.012f}, 9})
              .Hips({-0.012f, 0, 0}, {0, 1, 1.5f})
              .Chest({-1, -1, -2})
              .Head({0, 0, 1}));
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

void AddClips(Files& files) {
  const std::string path = "Assets/Game/Package/Clips/idle.glb";
  files[path] = EncodeGlb({.joints = ClipJoints(), .clips = {Record("idle", Idle(), {})}});
  const Json idle = {{"value", 0}, {"clip", path + "#idle"}, {"loop", true}};
  AddJson(files, kAvatarStatesPath, {{"parameter", "Action"}, {"states", Json::array({idle})}});
  AddJson(files, "Assets/Game/Package/Clips/camera.states.json",
          {{"parameter", "action"}, {"states", Json::array({{{"value", 0}}})}});
}

/// Their pictures are drawn in content/ui/backgrounds.
void PlanBackgrounds(Plan& plan) {
  int count = 0;
  const auto add = [&](Gender gender, int number, const char* title) {
    plan.decorations.push_back(
        {.id = DecorationId(gender, Slot::Background, number),
         .title = title,
         .gender = gender,
         .slot = Slot::Background,
         .assetName = fmt::format("bg_{:02}", ++count),
         .defaultIn = number == 1 ? DefaultIn::Everywhere : DefaultIn::Nowhere});
  };
  for (const char* title :
       {"Studio", "Sunset beach", "Neon club", "Blossom", "Desert night", "Aurora"}) {
    add(Gender::Common, count + 1, title);
  }
  add(Gender::Male, 1, "Rooftop");
  add(Gender::Female, 1, "Rose arches");
}

}  // namespace

void PlanMotion(Plan& plan) {
  PlanBackgrounds(plan);
  plan.jobs.push_back({"motion_clips", {"motion"}, AddClips});
  plan.jobs.push_back({"motion_props", {"motion"}, AddProps});
}

}  // namespace corvane::bake
