/*
 * Adds the rows for the backgrounds to the plan, lets PlanRegalia add to it, and lists two jobs
 * that carry AddClips and AddProps.
 */
#include "bake/motion/motion.h"

#include <fmt/format.h>

#include "bake/motion/clips.h"
#include "bake/motion/props.h"
#include "bake/motion/regalia.h"

namespace corvane::bake {
namespace {

/// Their pictures are drawn in content/ui/backgrounds.
void PlanBackgrounds(Plan& plan) {
  int count = 0;
  // Assets are counted across genders while the numbers start again at 1 in each: the six common
  // titles get bg_01 to bg_06, Rooftop is male number 1 with bg_07, and Rose arches female number
  // 1 with bg_08. A title put in the middle shifts the asset names after it.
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
  PlanRegalia(plan);
  plan.jobs.push_back({"motion_clips", {"motion"}, AddClips});
  plan.jobs.push_back({"motion_props", {"motion"}, AddProps});
}

}  // namespace corvane::bake
