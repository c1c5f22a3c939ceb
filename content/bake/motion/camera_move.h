#pragma once

#include <string>
#include <vector>

#include "bake/kit/model.h"

namespace corvane::bake {

/// What the show camera sees of the stage at one moment.
struct Shot {
  float time = 0;
  vec2 centre{0, 1};
  /// How much the picture shows from bottom to top.
  float height = 3;
  /// Degrees that the camera has moved round to the audience's right, and up.
  float around = 0;
  float above = 5;
};

/// The one joint that the tracks of `RecordCameraMove` refer to: the animator's own object.
inline std::vector<Joint> CameraJoints() { return {{"."}}; }

/// A glide through `shots` of a stage that is shown at `scale`.
Animation RecordCameraMove(const std::string& name, const std::vector<Shot>& shots, float scale);

}  // namespace corvane::bake
