#pragma once

#include <string>

#include "bake/kit/catalogue.h"
#include "bake/kit/model.h"

/// The colour cards, and the material settings of what they colour.
namespace corvane::bake {

/// The text of the DecColor table.
std::string ColorTable();

/// Each is in its slot's default colour, so that icons and untinted parts look as the editor's do.
Json LipFinish(Gender gender);
Json IrisFinish(Gender gender);
Json BrowFinish(Gender gender);
Json HairFinish(Gender gender);
Json MakeupFinish(Gender gender, SubSlot kind);

/// These take their colours from the vertices or the picture alone.
Json EyeFinish();

Json ShadowFinish();
Json HatFinish();

}  // namespace corvane::bake
