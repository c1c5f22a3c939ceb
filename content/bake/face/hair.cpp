#include "bake/face/falloff.h"
#include "bake/face/finishes.h"
#include "bake/face/headwear.h"
#include "bake/face/occlusion.h"
#include "bake/face/skull.h"
#include "bake/kit/paint.h"
#include "engine/core/error.h"

namespace corvane::bake {
namespace {

constexpr int kTriangles = 5700;

/// What swings may come to light, however buried it is at rest.
constexpr float kSwingsBelow = 1.47f;

/// How far down the skull hair grows, by the angle from the face.
float Hairline(float around) {
  return Curve(std::abs(around), {{0, 52},
                                  {28, 55},
                                  {50, 65},
                                  {64, 82},
                                  {73, 99},
                                  {80, 102},
                                  {88, 97},
                                  {100, 99},
                                  {113, 118},
                                  {135, 137},
                                  {180, 144}});
}

/// How high the cap lies over the skull, by the degrees down from the top.
float CapLift(float down, float padding) { return glm::mix(0.006f, padding, Ramp(48, 4, down)); }

Surface Scalp(float padding) {
  return Grid(44, 7, true, [padding](float u, float v) {
    const float around = 360 * u - 180;
    const float down = Hairline(around) * (1 - Power(v, 1.5f));
    return Vertex{.position = Place({around, down, v == 0 ? -0.002f : CapLift(down, padding)}),
                  .uv = {std::abs(Repeat(u, 0.125f)) * 16, v},
                  .color = vec4(vec3(glm::mix(0.3f, 0.7f, Ramp(50, 80, down))), 1),
                  .skin = Skin::Rigid(kHead)};
  });
}

Surface Ball() {
  return Grid(24, 14, true, [](float u, float v) {
    return Vertex{Place({360 * u, 180 * (1 - v), -0.002f})};
  });
}

Surface Solid(const HairSolid& solid) {
  return Grid(12, 5, true, [&](float u, float v) {
    const SheetPoint point = solid.sheet(u, v);
    return Vertex{.position = point.position,
                  .uv = {0.8f * std::abs(Repeat(u, 1)), v},
                  .color = vec4(vec3(solid.tone), 1),
                  .skin = Skin::Rigid(kHead)};
  });
}

/// Presses what lies under a hat to `room` within the ball that hats enclose, over about
/// `softness`.
vec3 UnderHats(vec3 position, float room, float softness) {
  const vec3 from = position - hat_fit::kCentre;
  const float radius = glm::length(from);
  const float covered = Ramp(-6 * softness, 0, glm::dot(from, hat_fit::kAxis));
  const float pressed = Blend(radius, hat_fit::kRadius - room, softness);
  return hat_fit::kCentre + from * glm::mix(1.0f, pressed / radius, covered);
}

/// Short locks that whirl out from the top of the head, just over the cap and under a style's own
/// layers: where those part or meet, hair shows instead of the bare cap. Their roots meet at the
/// top, where a lock is thinnest, lifted just clear of the cap; locks that crossed the top stood on
/// edge there at their full thickness and crowded into a dark star.
HairLayer Undercoat(float padding) {
  const auto lift = [padding](float down) { return CapLift(down, padding) + 0.002f; };
  std::vector<Guide> guides;
  for (float around = -180; around <= 180; around += 45) {
    guides.push_back({{around - 70, 0, lift(0) + 0.0026f},
                      {around - 35, 8, lift(8)},
                      {around - 12, 20, lift(20)},
                      {around, 36, lift(36)},
                      {around, 56, lift(56)}});
  }
  return {Combed(std::move(guides)),
          {.locks = 16, .thickness = 0.005f, .taper = 0.3f, .ragged = 0.1f, .stray = 0.1f}};
}

Surface Grow(const HairStyle& style, float spacing, Model& model) {
  Surface hair;
  std::vector<HairLayer> layers{Undercoat(style.padding)};
  layers.insert(layers.end(), style.layers.begin(), style.layers.end());
  for (const HairLayer& layer : layers) {
    // Pressing the sheet rather than its locks keeps their relief.
    const Sheet pressed = [&layer](float across, float along) {
      const SheetPoint point = layer.sheet(across, along);
      return SheetPoint{UnderHats(point.position, 0.8f * layer.cut.thickness, 0.02f), point.out};
    };
    Append(hair, CutLocks(layer.cut.belowHats ? layer.sheet : pressed, layer.cut, spacing, model));
  }
  for (const HairSolid& solid : style.solids) Append(hair, Solid(solid));
  for (Vertex& vertex : hair.vertices) vertex.position = UnderHats(vertex.position, 0.001f, 0.002f);
  return hair;
}

/// The finest locks that the budget allows beside `cap`, without what is buried.
Surface GrowToBudget(const HairStyle& style, const Surface& cap, const SkyView& sky, Model& model) {
  for (float spacing = 0.028f; spacing < 0.2f;) {
    model = {.joints = Skeleton()};
    Surface hair = Grow(style, spacing, model);
    RemoveHidden(hair, [&](vec3 p) { return p.y > kSwingsBelow && !sky.Sees(p); });
    const int triangles = hair.TriangleCount() + cap.TriangleCount();
    if (triangles <= kTriangles) return hair;
    spacing *= std::max(1.02f, static_cast<float>(triangles) / kTriangles);
  }
  Fail("The hair style '{}' has too many locks", style.title);
}

Image PaintStrands() {
  return PaintImage(256, 64, [](vec2 uv) {
    const float strands =
        0.6f * Noise({uv.x * 22, uv.y * 1.3f, 0}) + 0.4f * Noise({uv.x * 55, uv.y * 2.2f, 7});
    return vec4(vec3(0.91f + 0.13f * strands), 1);
  });
}

/// A dark veil just over the forehead and temples, where the hair keeps light from the skin.
Primitive ShadowOnSkin(const Surface& hair, const std::string& name) {
  const auto knotAt = [](vec2 uv) {
    const float around = 164 * (uv.x - 0.5f);
    return Knot{around, glm::mix(44.0f, 86 + 18 * Ramp(50, 70, std::abs(around)), uv.y), 0.002f};
  };
  const SkyView sky(hair);
  Image picture = PaintImage(96, 32, [&](vec2 uv) {
    const vec3 position = Place(knotAt(uv));
    const float shade = 1 - sky.Openness(position, glm::normalize(position - Skull::kCentre));
    const float inside = Ramp(0.97f, 0.72f, uv.y) * Ramp(0.49f, 0.45f, std::abs(uv.x - 0.5f));
    return vec4(Rgb(0xB86C5C), 0.56f * Ramp(0.02f, 0.85f, shade) * inside);
  });
  Surface veil = Grid(25, 7, false, [&](float u, float v) {
    return Vertex{
        .position = Place(knotAt({u, 1 - v})), .uv = {u, 1 - v}, .skin = Skin::Rigid(kHead)};
  });
  return {std::move(veil), {name + "_shadow", ShadowFinish(), std::move(picture)}};
}

}  // namespace

Model BuildHair(Gender gender, const HairStyle& style, const std::string& name) {
  Model model{.joints = Skeleton()};
  Surface scene = Grow(style, 0.03f, model);
  Append(scene, Scalp(style.padding));
  Append(scene, Ball());
  const SkyView sky(scene);
  Surface cap = Scalp(style.padding);
  Surface hair = GrowToBudget(style, cap, sky, model);
  for (Surface* surface : {&hair, &cap}) {
    for (Vertex& vertex : surface->vertices) {
      const float open = sky.Openness(vertex.position, vertex.normal);
      const float shade = vertex.color.g * glm::mix(0.21f, 1.0f, Ramp(0.05f, 0.95f, open));
      // Shade that is merely grey turns blond hair green.
      vertex.color = vec4(glm::pow(vec3(shade), {0.78f, 1, 1.08f}), 1);
    }
  }
  model.cloth = {{"stiffness", 0.2f}, {"damping", 0.2f}, {"gravity", 0.8f}, {"maxAngle", 22}};
  Surface all = hair;
  Append(all, cap);
  Primitive shadow = ShadowOnSkin(all, name);
  // The cap is a slot of its own, so that checks can tell the locks from what they lie on. The
  // shadow is a mesh of its own name, so that the hair colour leaves it alone.
  model.meshes = {
      {name,
       {{std::move(hair), {name, HairFinish(gender), PaintStrands()}},
        {std::move(cap), {name + std::string(kCapSuffix), HairFinish(gender), PaintStrands()}}}},
      {"hair_shadow", {std::move(shadow)}}};
  return model;
}

}  // namespace corvane::bake
