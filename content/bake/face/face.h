#pragma once

#include <vector>

#include "bake/kit/job.h"
#include "bake/kit/model.h"

namespace corvane::bake {

/// Adds everything above the neck that can be chosen: features, brows, make-up, hair, hats and the
/// colour cards.
void PlanFace(Plan& plan);

/// The head and the lashes of a base body. Only `tracked` ones have the face-tracking shapes.
std::vector<Mesh> HeadMeshes(Gender gender, bool tracked);

/// The material settings of skin, in its default colour.
Json SkinSettings(Gender gender);

}  // namespace corvane::bake
