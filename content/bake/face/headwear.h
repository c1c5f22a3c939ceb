#pragma once

#include <string>
#include <vector>

#include "bake/face/locks.h"
#include "bake/kit/catalogue.h"

namespace corvane::bake {

/// Hats are turned about an axis that leans back from the middle of the head. Above their rim they
/// enclose a ball, and all hair stays within that ball: so any hat fits over any hair.
namespace hat_fit {
inline constexpr vec3 kCentre{0, 1.55f, -0.005f};
inline constexpr vec3 kAxis{0, 0.9455f, -0.3256f};
inline constexpr float kRimHeight = 0.045f;
inline constexpr float kRadius = 0.207f;
}  // namespace hat_fit

struct HairLayer {
  Sheet sheet;
  Cut cut;
};

struct HairStyle {
  std::string title;
  std::vector<HairLayer> layers;
  /// Bands that tie the hair, each a sheet that closes on itself.
  std::vector<Sheet> ties{};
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
