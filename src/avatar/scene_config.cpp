/*
 * Finds the name of the scene loaded last and picks the camera and spawn point of that room from
 * fixed values. Nothing is kept, so both getters look the scene up anew.
 */
#include "avatar/scene_config.h"

#include "engine/core/text.h"
#include "shell/core/game_entry.h"

namespace corvane::SceneConfig {
namespace {

struct Room {
  std::optional<CameraProperty> camera;
  Vec3 birthPoint{0};
};

Room CurrentRoom() {
  const std::string name = GetLastSceneName();
  // Names must match exactly, letter case included.
  if (name == "Main" || name == "Main_b")
    return {CameraProperty{.Distance = 20, .LockY = true, .YRotation = 270}, {8, 0, 0}};
  if (name == "Hall") return {CameraProperty{.Distance = 10, .YRotation = 180}, {0, 0, 4}};
  if (name == "Marlune") return {CameraProperty{.Distance = 5}, {3, 0, 2}};
  return {};
}

}  // namespace

std::string GetLastSceneName() {
  const std::vector<std::string> scenes = GameEntry::Scene().LoadedScenes();
  // "Scenes/Hall.scene.json" is cut to "Hall.scene.json" and then, at its first dot, to "Hall".
  return scenes.empty() ? "" : std::string(Split(Split(scenes.back(), '/').back(), '.').front());
}

std::optional<CameraProperty> GetCameraPropertyByScene() { return CurrentRoom().camera; }

Vec3 GetBirthPoint() { return CurrentRoom().birthPoint; }

}  // namespace corvane::SceneConfig
