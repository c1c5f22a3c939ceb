#pragma once

#include "bake/kit/job.h"
#include "bake/pictures/studio.h"

namespace corvane::bake {

/// Adds the icon of every listed item and of every pose.
void AddIcons(Files& files, Studio& studio);

/// Adds the sheets that the pack is reviewed by, under their file names.
void AddContactSheets(Files& files, Studio& studio);

}  // namespace corvane::bake
