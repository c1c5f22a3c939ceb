#pragma once

#include <string>

#include "bake/face/anatomy.h"
#include "bake/kit/catalogue.h"
#include "bake/kit/model.h"

namespace corvane::bake {

const FaceDesign& DesignOf(Gender gender);

/// An eyebrow part, which follows face tracking as the head does.
Model BuildBrows(Gender gender, const BrowForm& form, const std::string& name);

}  // namespace corvane::bake
