#include "bake/models/plan.h"

#include "bake/face/face.h"
#include "bake/figure/figure.h"
#include "bake/kit/assets.h"
#include "bake/motion/motion.h"
#include "bake/wardrobe/wardrobe.h"

namespace corvane::bake {

Plan PlanModels() {
  Plan plan;
  PlanFigures(plan);
  PlanFace(plan);
  PlanWardrobe(plan);
  PlanMotion(plan);

  // The first matching row is a slot's default, and a default robe must follow the top it replaces.
  std::ranges::stable_sort(plan.decorations, {}, &Decoration::id);
  plan.jobs.push_back(
      {"CharacterDec", {"."}, [table = DecorationTable(plan.decorations)](Files& files) {
         AddTable(files, "CharacterDec", table);
       }});
  return plan;
}

}  // namespace corvane::bake
