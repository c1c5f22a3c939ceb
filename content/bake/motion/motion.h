#pragma once

#include "bake/kit/job.h"

namespace corvane::bake {

/// Adds the clips of avatars and of the show camera, the tables of poses and gifts, the
/// backgrounds' rows and the props.
void PlanMotion(Plan& plan);

}  // namespace corvane::bake
