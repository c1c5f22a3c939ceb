#pragma once

#include "bake/kit/job.h"

namespace corvane::bake {

/// Adds every top, bottom, dress, robe and pair of shoes.
void PlanWardrobe(Plan& plan);

}  // namespace corvane::bake
