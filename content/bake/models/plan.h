#pragma once

#include "bake/kit/job.h"

namespace corvane::bake {

/// Everything that is modelled: figures, faces, clothes and motion, with their tables.
Plan PlanModels();

}  // namespace corvane::bake
