#include "bake/wardrobe/wardrobe.h"

namespace corvane::bake {

void PlanWardrobe(Plan&) {}

}  // namespace corvane::bake
