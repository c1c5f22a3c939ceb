#include "bake/motion/camera_move.h"

#include "bake/motion/act.h"
#include "bake/motion/spline.h"

namespace corvane::bake {
namespace {

/// As in MainCamera.object.json.
constexpr float kFieldOfView = 26;

}  // namespace

Animation RecordCameraMove(const std::string& name, const std::vector<Shot>& shots, float scale) {
  std::vector<float> times;
  for (const Shot& shot : shots) times.push_back(shot.time);
  Track track;
  for (int frame = 0; frame <= std::lround(times.back() * kFramesPerSecond); ++frame) {
    const float time = frame / kFramesPerSecond;
    const vec3 framing = Spline(
        times, [&](int i) { return vec3(shots[i].centre, shots[i].height); }, time);
    const vec2 angles = Spline(
        times, [&](int i) { return vec2(shots[i].around, shots[i].above); }, time);
    // The world has the stage turned half round, so that a camera looking along +Z faces it.
    const quat aim = Turn(angles.x, {0, 1, 0}) * Turn(angles.y, {1, 0, 0});
    const float distance = framing.z / 2 / std::tan(glm::radians(kFieldOfView / 2));
    track.rotations.push_back(aim);
    track.offsets.push_back(scale * (vec3(-framing.x, framing.y, 0) - aim * vec3(0, 0, distance)));
  }
  return {name, kFramesPerSecond, {track}};
}

}  // namespace corvane::bake
