#pragma once

#include "bake/kit/job.h"

namespace corvane::bake {

/// Adds what the "meet" gift dresses its avatars in: a crown for the anchor, and a bouquet for the
/// giver. Both take the place of a hat.
void PlanRegalia(Plan& plan);

}  // namespace corvane::bake
