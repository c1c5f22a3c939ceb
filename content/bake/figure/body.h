#pragma once

#include <vector>

#include "bake/kit/catalogue.h"
#include "bake/kit/model.h"

namespace corvane::bake {

/// The body below the head: the skin, in a material of `skin`'s settings, and then its underwear.
std::vector<Mesh> BodyMeshes(Gender gender, const Json& skin);

}  // namespace corvane::bake
