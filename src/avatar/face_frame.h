#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/constant.h"

namespace corvane {

/// The weights of a face frame, from 0 to 1, in `Constant::BSLocation` order.
using FaceWeights = std::array<float, static_cast<size_t>(Constant::BSLocation::Count)>;

/// One face-tracking frame: the head's angles in degrees, 0 when absent, and the first weights of
/// "blendshape", none unless it is a list of at least as many. A weight beyond 0 to 1 is taken as
/// the nearer end.
struct FaceFrame {
  double headYaw = 0, headRoll = 0, headPitch = 0;
  std::optional<FaceWeights> weights;
};

/// Reads the JSON object of a frame. Throws an `Error` that names the fault for a text that is no
/// object, and for an angle or a weight that is not a finite number.
FaceFrame ReadFaceFrame(std::string_view text);

}  // namespace corvane
