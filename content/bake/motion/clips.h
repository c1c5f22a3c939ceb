#pragma once

#include "bake/kit/job.h"

namespace corvane::bake {

/// Adds the clips and state machines of avatars and of the show camera, and the tables of poses,
/// gifts and effects that refer to them.
void AddClips(Files& files);

}  // namespace corvane::bake
