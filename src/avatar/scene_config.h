#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

/// Camera settings and spawn points of the named room scenes, by the scene that was loaded last.
namespace corvane::SceneConfig {

struct CameraProperty {
  int Distance = 0;
  bool LockX = false;
  int XRotation = 0;
  bool LockY = false;
  int YRotation = 0;
};

/// Without its folder and extension; empty when no scene is loaded.
std::string GetLastSceneName();
/// None for a scene that is no room.
std::optional<CameraProperty> GetCameraPropertyByScene();
/// The origin for a scene that is no room.
Vec3 GetBirthPoint();

}  // namespace corvane::SceneConfig
