#include "bake/motion/props.h"

#include "bake/kit/assets.h"
#include "bake/kit/paint.h"

namespace corvane::bake {
namespace {

void AddProp(Files& files, const std::string& name, Surface surface, Json settings,
             Image picture = {}) {
  const Material material{name, std::move(settings), std::move(picture)};
  files["Assets/Game/Package/Entities/Props/" + name + ".glb"] =
      EncodeGlb({.meshes = {{name, {{std::move(surface), material}}}}});
}

/// A sheet in XZ for the editor to scale by (-0.7, 1, 2). Its origin is where a background picture
/// has the avatar's feet. It runs on beyond the picture, whose edges then fill wide screens.
void AddBackdrop(Files& files) {
  constexpr vec2 kPictureSize{2.64f / 0.7f, 4.69f / 2};
  constexpr vec2 kFeet{0.5f, 0.84f};
  const Surface sheet = Grid(2, 2, false, [&](float u, float v) {
    const vec2 uv(3 * u - 1, 2 * v);
    const vec2 place = (uv - kFeet) * kPictureSize;
    return Vertex{.position = {place.x, 0, -place.y}, .uv = uv};
  });
  // A dark stage under one spotlight: the night club never loads a picture over it.
  const auto stage = [&](vec2 uv) {
    const vec2 place = uv - kFeet;
    const float wall = Ramp(-0.02f, -0.07f, place.y);
    const float cone = Ramp(0.13f + 0.2f * uv.y, 0, std::abs(place.x)) * wall;
    const float pool = Ramp(1, 0.35f, glm::length(place / vec2(0.3f, 0.045f)));
    const vec3 room = glm::mix(Rgb(0x14122B), Rgb(0x3B2878),
                               Ramp(0.45f, 0, std::abs(place.y + 0.06f)) * (0.45f + 0.55f * wall));
    return vec4(glm::mix(room, Rgb(0xA58BF0), 0.42f * cone + 0.5f * pool), 1);
  };
  const Image untilLoaded = PaintImage(128, 256, stage);
  AddProp(files, "backdrop", sheet, {{"shader", "unlit"}, {"doubleSided", true}}, untilLoaded);
}

void AddShadow(Files& files) {
  const Surface disc = Grid(24, 10, true, [](float u, float v) {
    const float radius = 1.001f - v;
    const vec2 place = radius * vec2(0.46f * std::sin(2 * kPi * u), 0.4f * std::cos(2 * kPi * u));
    const float depth = 0.26f * Bump(radius, 1) + 0.24f * Ramp(0.62f, 0.15f, radius);
    return Vertex{.position = {place.x, 0.002f, place.y + 0.02f}, .color = {1, 1, 1, depth}};
  });
  AddProp(files, "shadow", disc,
          {{"shader", "unlit"}, {"blend", "alpha"}, {"color", "#1E1233"}, {"doubleSided", true}});
}

/// The round floor of the gift scene, lit from the middle, with a glowing edge.
void AddPodium(Files& files) {
  struct Ring {
    float radius;
    float height;
    uint32_t color;
  };
  constexpr Ring kRings[] = {
      {1.5f, -0.2f, 0x1D1240}, {1.5f, -0.05f, 0x5A3590}, {1.5f, -0.03f, 0xFFD9F2},
      {1.48f, 0, 0xFFFFFF},    {1.44f, 0, 0xFFC4EC},     {1.42f, 0, 0x9A5CC4},
      {1.25f, 0, 0x6B44A8},    {1.06f, 0, 0x7F55BA},     {1.05f, 0, 0xD9A8EE},
      {1.03f, 0, 0xD9A8EE},    {1.02f, 0, 0x8459BE},     {0.6f, 0, 0xB488D8},
      {0.001f, 0, 0xD6AEE8}};
  constexpr int kCount = std::size(kRings);
  const Surface podium = Grid(72, kCount, true, [&](float u, float v) {
    const Ring& ring = kRings[std::lround(v * (kCount - 1))];
    return Vertex{.position = {ring.radius * std::sin(2 * kPi * u), ring.height,
                               ring.radius * std::cos(2 * kPi * u)},
                  .color = vec4(Linear(Rgb(ring.color)), 1)};
  });
  AddProp(files, "podium", podium, {{"shader", "unlit"}});
}

/// An upright square of side 1, for a template to put a picture on.
void AddWall(Files& files) {
  const Surface wall = Grid(2, 2, false, [](float u, float v) {
    return Vertex{.position = {0.5f - u, v, 0}, .uv = {u, 1 - v}};
  });
  AddProp(files, "wall", wall, Json::object());
}

/// A glossy charm about 1 across, whose colour runs from `low` to `high`.
void AddCharm(Files& files, const std::string& name, const Field& shape, uint32_t low,
              uint32_t high) {
  Surface surface = Polygonise(shape, Region::Around(vec3(0), 0.7f), 0.02f);
  Simplify(surface, 900);
  for (Vertex& vertex : surface.vertices) {
    vertex.color =
        vec4(Linear(glm::mix(Rgb(low), Rgb(high), Ramp(-0.45f, 0.4f, vertex.position.y))), 1);
  }
  AddProp(files, name, surface, {{"gloss", 0.8}, {"specular", 0.7}, {"rim", 0.7}, {"warmth", 0.8}});
}

float Heart(vec3 p) {
  const auto lobe = [&](float side) {
    return Taper(p * vec3(1, 1, 1.45f), {0, -0.37f, 0}, {side * 0.22f, 0.17f, 0}, 0.06f, 0.28f);
  };
  return Blend(lobe(-1), lobe(1), 0.08f) / 1.2f;
}

float Star(vec3 p) {
  float star = 1;
  for (int i = 0; i < 5; ++i) {
    const vec3 tip = Turn(72.0f * i, {0, 0, 1}) * vec3(0, 0.47f, 0);
    star = Blend(star, Taper(p * vec3(1, 1, 1.5f), vec3(0), tip, 0.25f, 0.065f), 0.06f);
  }
  return star / 1.2f;
}

}  // namespace

void AddProps(Files& files) {
  AddBackdrop(files);
  AddShadow(files);
  AddPodium(files);
  AddWall(files);
  AddCharm(files, "heart", Heart, 0xF5306B, 0xFF8FB1);
  AddCharm(files, "star", Star, 0xFFA51F, 0xFFE878);
}

}  // namespace corvane::bake
