#pragma once

#include <string>
#include <vector>

#include "bake/motion/act.h"

namespace corvane::bake {

struct PhotoPose {
  /// Also names its icon and its clips.
  std::string name;
  /// Each holds its pose, in a loop.
  Act left;
  Act right;
};

std::vector<PhotoPose> PhotoPoses();

/// What an avatar does when it has nothing to do. Its head stays calm, for face tracking.
Act Idle();

}  // namespace corvane::bake
