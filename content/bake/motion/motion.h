#pragma once

#include "bake/kit/job.h"

namespace corvane::bake {

/// Adds the avatars' clips and their state machine.
void PlanMotion(Plan& plan);

}  // namespace corvane::bake
