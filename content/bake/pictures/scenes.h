#pragma once

// The avatars of poses and gifts, placed as their tables say, about the origin.

#include <vector>

#include "bake/pictures/studio.h"
#include "data/rows.h"

namespace corvane::bake {

std::vector<Sitter> PoseSitters(const DRPose& pose);
std::vector<Sitter> GiftSitters(const DRGiftPose& gift, float time);

}  // namespace corvane::bake
