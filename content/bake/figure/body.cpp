#include "bake/figure/body.h"

#include "bake/figure/anatomy.h"

namespace corvane::bake {
namespace {

constexpr int kTriangles = 5000;
constexpr vec3 kSkinShadow{0.62f, 0.40f, 0.38f};

/// Spends the triangles on the hands, and on the neck, where the chin's shadow is painted.
vec3 Emphasis(const Vertex& vertex) {
  const vec3 p = vertex.position;
  const vec3 wrist = RestPosition(kHand) * vec3(glm::sign(p.x), 1, 1);
  const float hand = std::abs(p.x) > 0.3f ? Ramp(kWrist - 0.05f, kWrist, FromShoulder(p).x) : 0;
  const float ripple = 0.003f * std::sin(p.y * 130) * Ramp(1.24f, 1.28f, p.y);
  return KeepSupple(p) + (p - wrist) * 0.2f * hand + vertex.normal * ripple;
}

/// How far the skin is sunk round the armpit, where cloth folds inwards as the arm moves.
float ArmpitHollow(vec3 p, bool female) {
  return female ? 0.007f * Bump(PastArmpit(p) + 0.035f, 0.06f) * Bump(p.y - 1.11f, 0.08f)
                : 0.02f * Bump(PastArmpit(p) + 0.025f, 0.085f) * Bump(p.y - 1.125f, 0.13f);
}

/// Negative where the underwear is: shorts, with a cropped top for women and a vest for men, whose
/// short sleeves read as shadow where a twisted sleeve folds through them.
float Underwear(vec3 p, bool female) {
  const float shorts = std::max(std::abs(p.y - 0.785f) - 0.115f, std::abs(p.x) - 0.2f);
  const float top = std::max(std::abs(p.y - 1.115f) - 0.062f, std::abs(p.x) - 0.126f);
  const float vest = std::max({0.85f - p.y, (p.y - 1.125f) * 0.5f - std::abs(p.x) * 0.87f,
                               std::min(PastArmpit(p), FromShoulder(p).x - 0.1f)});
  return std::min(shorts, female ? top : vest);
}

}  // namespace

std::vector<Mesh> BodyMeshes(Gender gender, const Json& skinSettings) {
  const Anatomy anatomy(gender);
  const Field body = [&](vec3 p) { return anatomy.Body(p) + ArmpitHollow(p, anatomy.Female()); };
  Surface skin = Polygonise(body, {{-0.6f, 0, -0.15f}, {0.6f, 1.45f, 0.17f}}, 0.003f,
                            [](vec3 p) { return p.y - 1.43f; });
  Simplify(skin, kTriangles, Emphasis);

  Occlude(skin, body, 0.03f, kSkinShadow);
  for (Vertex& vertex : skin.vertices) {
    const vec3 p = vertex.position;
    const float underChin = Ramp(1.28f, 1.345f, p.y + 0.3f * p.z);
    vertex.color = glm::min(vertex.color, vec4(glm::mix(vec3(1), kSkinShadow, underChin), 1));
  }
  Surface underwear = skin;
  Clip(skin, [&](vec3 p) { return -Underwear(p, anatomy.Female()); });
  Clip(underwear, [&](vec3 p) { return Underwear(p, anatomy.Female()); });
  for (Surface* surface : {&skin, &underwear}) {
    for (Vertex& vertex : surface->vertices) vertex.skin = anatomy.Weights(vertex.position);
  }

  const std::string prefix = Prefix(gender);
  const Json cotton = {{"color", anatomy.Female() ? "#EFE6E4" : "#4A5468"}, {"specular", 0.03}};
  return {{prefix + "_body_body", {{skin, {prefix + "_body_body", skinSettings}}}},
          {prefix + "_underwear", {{underwear, {"underwear", cotton}}}}};
}

}  // namespace corvane::bake
