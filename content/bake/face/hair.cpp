#include "bake/face/anatomy.h"
#include "bake/face/falloff.h"
#include "bake/face/finishes.h"
#include "bake/face/headwear.h"
#include "bake/face/occlusion.h"
#include "bake/kit/paint.h"

namespace corvane::bake {
namespace {

/// How far down the skull hair grows, by the angle from the face.
float Hairline(float around) {
  return Curve(std::abs(around), {{0, 49},
                                  {28, 52},
                                  {50, 63},
                                  {64, 82},
                                  {73, 99},
                                  {80, 102},
                                  {88, 97},
                                  {100, 99},
                                  {113, 118},
                                  {135, 134},
                                  {180, 140}});
}

Surface Scalp() {
  return Grid(48, 8, true, [](float u, float v) {
    const float around = 360 * u - 180;
    const float down = Hairline(around) * (1 - Power(v, 1.5f));
    return Vertex{.position = Place({around, down, v == 0 ? -0.002f : 0.006f}),
                  .uv = {std::abs(Repeat(u, 0.125f)) * 16, v},
                  .color = vec4(vec3(0.8f), 1),
                  .skin = Skin::Rigid(kHead)};
  });
}

Surface Ball() {
  return Grid(24, 14, true, [](float u, float v) {
    return Vertex{Place({360 * u, 180 * (1 - v), -0.002f})};
  });
}

Surface Tie(const Sheet& sheet) {
  return Grid(12, 5, true, [&](float u, float v) {
    return Vertex{.position = sheet(u, v).position,
                  .color = vec4(vec3(0.12f), 1),
                  .skin = Skin::Rigid(kHead)};
  });
}

/// Presses what lies under a hat, softly, into the ball that hats enclose.
vec3 UnderHats(vec3 position) {
  const vec3 from = position - hat_fit::kCentre;
  const float radius = glm::length(from);
  const float covered =
      Ramp(-0.035f, -0.005f, glm::dot(from, hat_fit::kAxis) - hat_fit::kRimHeight);
  return hat_fit::kCentre +
         from * glm::mix(1.0f, Blend(radius, hat_fit::kRadius, 0.014f) / radius, covered);
}

Image PaintStrands() {
  return PaintImage(256, 64, [](vec2 uv) {
    const float strands =
        0.6f * Noise({uv.x * 22, uv.y * 1.3f, 0}) + 0.4f * Noise({uv.x * 55, uv.y * 2.2f, 7});
    return vec4(vec3(0.92f + 0.10f * strands), 1);
  });
}

/// A dark veil just over the forehead and temples, where the hair keeps light from the skin.
Primitive ShadowOnSkin(const Surface& hair, const std::string& name) {
  const auto knotAt = [](vec2 uv) {
    const float around = 164 * (uv.x - 0.5f);
    return Knot{around, glm::mix(44.0f, 86 + 18 * Ramp(50, 70, std::abs(around)), uv.y), 0.0012f};
  };
  const SkyView sky(hair);
  Image picture = PaintImage(96, 32, [&](vec2 uv) {
    const vec3 position = Place(knotAt(uv));
    const float shade = 1 - sky.Openness(position, glm::normalize(position - Skull::kCentre));
    const float inside = Ramp(0.97f, 0.72f, uv.y) * Ramp(0.49f, 0.45f, std::abs(uv.x - 0.5f));
    return vec4(Rgb(0xB06A58), 0.5f * Ramp(0.02f, 0.85f, shade) * inside);
  });
  Surface veil = Grid(21, 6, false, [&](float u, float v) {
    return Vertex{
        .position = Place(knotAt({u, 1 - v})), .uv = {u, 1 - v}, .skin = Skin::Rigid(kHead)};
  });
  return {std::move(veil), {name + "_shadow", ShadowFinish(), std::move(picture)}};
}

}  // namespace

Model BuildHair(Gender gender, const HairStyle& style, const std::string& name) {
  Model model{.joints = Skeleton()};
  Surface hair = Scalp();
  for (const HairLayer& layer : style.layers) Append(hair, CutLocks(layer.sheet, layer.cut, model));
  for (const Sheet& tie : style.ties) Append(hair, Tie(tie));
  for (Vertex& vertex : hair.vertices) vertex.position = UnderHats(vertex.position);

  Surface scene = Ball();
  Append(scene, hair);
  const SkyView sky(scene);
  for (Vertex& vertex : hair.vertices) {
    const float open = sky.Openness(vertex.position, vertex.normal);
    vertex.color *= vec4(glm::mix(vec3(0.30f, 0.25f, 0.25f), vec3(1), Ramp(0, 1, open)), 1);
  }
  Primitive shadow = ShadowOnSkin(hair, name);
  model.meshes = {{name, {{std::move(hair), {name, HairFinish(gender), PaintStrands()}}}},
                  {"hair_shadow", {std::move(shadow)}}};
  return model;
}

}  // namespace corvane::bake
