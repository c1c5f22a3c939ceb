#pragma once

#include "bake/kit/job.h"

namespace corvane::bake {

/// Adds the avatar templates, their table, and each gender's two base bodies.
void PlanFigures(Plan& plan);

}  // namespace corvane::bake
