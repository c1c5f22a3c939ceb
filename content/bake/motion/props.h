#pragma once

#include "bake/kit/job.h"

namespace corvane::bake {

/// Adds the models of the scenes' props; their templates are in content/assets.
void AddProps(Files& files);

}  // namespace corvane::bake
