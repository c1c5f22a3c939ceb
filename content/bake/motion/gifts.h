#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/motion/act.h"
#include "bake/motion/camera_move.h"

namespace corvane::bake {

/// The two face each other, so that one clip can serve both.
inline constexpr Mark kGiverMark{-0.4f, 90};
inline constexpr Mark kAnchorMark{0.4f, -90};

/// A particle effect that a clip sets off.
struct Cue {
  enum class Place { Scene, Hands, LeftHand, RightHand, Body };

  /// At 0 it plays as soon as it is placed.
  float time = 0;
  /// A template of content/assets/UpdateOnUse/Entities/Effect/Templates.
  std::string effect;
  Place place = Place::Scene;
  /// On the stage, or from the hand or the back.
  vec3 position{0};
  /// When it is cut off, if it does not end by itself; not for the scene.
  std::optional<float> until{};
};

struct Role {
  Act act;
  std::vector<Cue> cues;
};

struct Gift {
  /// What the host asks for.
  int id = 0;
  std::string name;
  Role giver;
  Role anchor;
  std::vector<Shot> shots;
  /// What both do instead when they are a man and a woman, as the giver does it and with the
  /// giver's cues; the anchor needs the same effects for it.
  std::optional<Act> couple{};
};

std::vector<Gift> Gifts();

}  // namespace corvane::bake
