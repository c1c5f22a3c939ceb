#pragma once

#include <string>
#include <vector>

#include "bake/face/locks.h"
#include "bake/kit/catalogue.h"

namespace corvane::bake {

/// A hat encloses the half of this ball that its axis points to, and on that side all hair stays
/// within the ball: so any hat fits over any hair.
namespace hat_fit {
inline constexpr vec3 kCentre{0, 1.582f, -0.008f};
inline constexpr vec3 kAxis{0, 0.9455f, -0.3256f};
inline constexpr float kRadius = 0.204f;
}  // namespace hat_fit

struct HairLayer {
  Sheet sheet;
  Cut cut;
};

/// A ball of curls, or a band that ties hair: a sheet that closes on itself and is not cut.
struct HairSolid {
  Sheet sheet;
  /// Its brightness against the rest of the hair: 0 to 1.
  float tone = 1;
};

struct HairStyle {
  std::string title;
  std::vector<HairLayer> layers;
  std::vector<HairSolid> solids{};
  /// How thick the hair under the locks is on top of the head.
  float padding = 0.022f;
};

/// The first is the default.
std::vector<HairStyle> HairStyles(Gender gender);
Model BuildHair(Gender gender, const HairStyle& style, const std::string& name);

struct HatStyle {
  std::string title;
  Surface (*make)();
};

std::vector<HatStyle> HatStyles(Gender gender);
Model BuildHat(const HatStyle& style, const std::string& name);

}  // namespace corvane::bake
