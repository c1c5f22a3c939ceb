/*
 * Builds smooth sheets of hair and cuts them into tapered locks that can swing. Combed and Bundled
 * make a Sheet from guides or a path, and Mirrored and Waved wrap another one; each is a closure
 * that owns its input and can be asked for any point. CutLocks first has AddRig append spring
 * chains to the model, then sweeps a closed section along the sheet for each lock, with skin
 * weights that refer to those new joints.
 */
#include "bake/face/locks.h"

#include <array>

#include "bake/face/falloff.h"
#include "bake/face/skull.h"

namespace corvane::bake {
namespace {

constexpr int kChainJoints = 3;

/// A Catmull-Rom curve through `count` evenly spaced values, straight beyond its ends.
template <typename ValueAt>
auto Spline(int count, float t, const ValueAt& valueAt) {
  // Needs at least two values. With four, t = 0.5 gives position 1.5, so i = 1 and f = 0.5. Since
  // i is clamped, f leaves 0 to 1 only beyond the ends.
  const float position = t * static_cast<float>(count - 1);
  const int i = std::clamp(static_cast<int>(std::floor(position)), 0, count - 2);
  const float f = position - static_cast<float>(i);
  const auto from = valueAt(i);
  const auto to = valueAt(i + 1);
  const auto step = to - from;
  if (f < 0 || f > 1) return from + step * f;
  // The slope at a value is half the step between its neighbours. An end value has only one
  // neighbour, so it uses the plain step, which also matches the straight line beyond it.
  const auto leaving = i > 0 ? (to - valueAt(i - 1)) * 0.5f : step;
  const auto arriving = i + 2 < count ? (valueAt(i + 2) - from) * 0.5f : step;
  return from + step * f + ((leaving - step) * (1 - f) - (arriving - step) * f) * (f * (1 - f));
}

vec3 Direction(const Knot& knot) {
  const float around = glm::radians(knot.around);
  const float down = glm::radians(knot.down);
  // The face looks along +z and the figure's left is +x: around = 90 and down = 90 give (1, 0, 0).
  return {std::sin(down) * std::sin(around), std::cos(down), std::sin(down) * std::cos(around)};
}

vec3 Place(vec3 direction, float lift, float fall) {
  return Skull{}.Toward(direction) + direction * lift - vec3(0, fall, 0);
}

/// One lock's share of its sheet.
struct Lock {
  float middle, halfWidth, length, stray, rise, tone;
};

/// The joints that swing a sheet: from `first` on, `chains` runs of `kChainJoints` and a tip.
struct Rig {
  int first, chains;
  float from;

  float Across(int chain) const { return (chain + 0.5f) / chains; }

  Skin ChainSkin(int chain, float along) const {
    // Counts joints from the start of the swing: with `from` at 0.5, along = 0.75 gives 1.5. Each
    // joint takes over from the last between 0.4 before its own number and 0.6 after it, and hair
    // well above the first stays with the head. `from` must be below 1.
    const float joint = (along - from) / (1 - from) * kChainJoints;
    Skin skin = Skin::Rigid(kHead);
    for (int i = 0; i < kChainJoints; ++i) {
      // The stride is one more than kChainJoints because each chain ends in a tip, which gets no
      // weight.
      skin = Mix(skin, Skin::Rigid(first + chain * (kChainJoints + 1) + i),
                 Ramp(i - 0.4f, i + 0.6f, joint));
    }
    return skin;
  }

  Skin SkinAt(float across, float along) const {
    if (chains == 0) return Skin::Rigid(kHead);
    // Measured between the middles of the chains: with two of them, across = 0.5 gives 0.5, an
    // equal mix. The clamp leaves the outer edges to the outermost chain.
    const float place = std::clamp(across * chains - 0.5f, 0.0f, chains - 1.0f);
    const int chain = static_cast<int>(place);
    return Mix(ChainSkin(chain, along), ChainSkin(std::min(chain + 1, chains - 1), along),
               place - chain);
  }
};

Rig AddRig(const Sheet& sheet, const Cut& cut, Model& model) {
  // The count of joints has to be taken before any chain is added, since it becomes the index of
  // the first new one.
  const Rig rig{static_cast<int>(model.joints.size()), cut.chains, cut.swingFrom};
  for (int chain = 0; chain < cut.chains; ++chain) {
    // Halfway between two points a quarter to each side is also the axis of a bundle.
    const float reach = 0.25f / cut.chains;
    std::vector<vec3> points;
    for (int i = 0; i <= kChainJoints; ++i) {
      const float along = glm::mix(cut.swingFrom, 1.0f, static_cast<float>(i) / kChainJoints);
      points.push_back((sheet(rig.Across(chain) - reach, along).position +
                        sheet(rig.Across(chain) + reach, along).position) /
                       2.0f);
    }
    AddSpringChain(model, "hair" + std::to_string(model.springs.size()), kHead, points);
  }
  return rig;
}

/// The width of a lock at `t` along it, as a share of its full width.
float Slimness(const Cut& cut, float t) {
  // With a taper of 0.4 the width is about 0.78 at t = 0.8 and 0 at the tip. Nearer the root than
  // the taper the inner base is negative, -1.5 at t = 0, and the width is full only if Power
  // counts that as zero.
  return Power(1 - Power(1 - (1 - t) / cut.taper, 2), 0.85f);
}

/// Where along a lock its rows lie, from 0 to 1.
std::vector<float> Rows(const Sheet& sheet, const Cut& cut, const Lock& lock, float spacing) {
  constexpr int kSamples = 40;
  const auto at = [&](int i) { return sheet(lock.middle, lock.length * i / kSamples).position; };
  std::vector<vec2> effort{{0, 0}};
  vec3 from = at(0);
  vec3 heading = glm::normalize(at(1) - from);
  for (int i = 1; i <= kSamples; ++i) {
    const float t = static_cast<float>(i) / kSamples;
    const vec3 step = at(i) - from;
    const float bend = glm::distance(heading, glm::normalize(step));
    const float narrowing = Slimness(cut, effort.back().y) - Slimness(cut, t);
    // Effort is length plus a surcharge for bending and narrowing; a right-angled turn adds 0.09 *
    // 1.41, as much as 0.127 of straight hair.
    effort.emplace_back(effort.back().x + glm::length(step) + 0.09f * bend + 0.07f * narrowing, t);
    heading = glm::normalize(step);
    from += step;
  }
  const int spans = std::max(4, static_cast<int>(effort.back().x / spacing));
  std::vector<float> rows;
  // Equal shares of effort, looked up backwards as places along the lock, crowd the rows where the
  // surcharges fall. There are at least four spans, however short the lock.
  for (int i = 0; i <= spans; ++i) rows.push_back(Curve(effort.back().x * i / spans, effort));
  return rows;
}

Surface Sweep(const Sheet& sheet, const Cut& cut, const Lock& lock, const Rig& rig, float spacing) {
  constexpr std::array<vec2, 6> kSection{
      {{-1, -0.2f}, {-0.6f, 0.66f}, {0, 1}, {0.6f, 0.66f}, {1, -0.2f}, {0, -0.6f}}};
  const std::vector<float> rows = Rows(sheet, cut, lock, spacing);
  const SheetPoint middle = sheet(lock.middle, 0.5f);
  const vec3 facing = glm::cross(sheet(lock.middle + 0.01f, 0.5f).position - middle.position,
                                 sheet(lock.middle, 0.51f).position - middle.position);
  // A mirrored sheet has the opposite handedness. Swapping the section's sides makes up for it, so
  // the triangles still face outwards.
  const float handed = glm::dot(facing, middle.out) > 0 ? 1 : -1;
  std::vector<vec3> outs;
  Surface surface = Grid(kSection.size(), rows.size(), true, [&](float u, float v) {
    const vec2 section = kSection[std::lround(u * kSection.size())];
    const float t = rows[std::lround(v * (rows.size() - 1))];
    const float slim = Slimness(cut, t);
    const float groove = 1 - 0.4f * Power(std::abs(section.x), 3) * slim;
    const float across =
        lock.middle + lock.stray * t * t + handed * section.x * lock.halfWidth * slim;
    const SheetPoint point = sheet(across, t * lock.length);
    // A lock starts at a quarter of its thickness and is full from t = 0.22. Its root is also sunk
    // by 0.005, which fades out by t = 0.08.
    const float body = cut.thickness * std::sqrt(slim) * (0.25f + 0.75f * Ramp(0, 0.22f, t));
    // Relies on Grid calling this once per vertex, in the order of surface.vertices, as the loop
    // below pairs the two by index. Only the last section point, the underside, takes the opposite
    // direction.
    outs.push_back(section.y < -0.5f ? -point.out : point.out);
    return Vertex{.position = point.position + point.out * (body * (section.y + lock.rise) -
                                                            0.005f * Ramp(0.08f, 0, t)),
                  .uv = {0.5f + section.x * 0.24f + lock.rise * 0.7f, t},
                  .color = vec4(vec3(lock.tone * groove), 1),
                  .skin = rig.SkinAt(across, t * lock.length)};
  });
  // Leaning the normals towards the sheet's lets one highlight run across all locks.
  for (size_t i = 0; i < outs.size(); ++i) {
    surface.vertices[i].normal = glm::normalize(surface.vertices[i].normal + 0.4f * outs[i]);
  }
  return surface;
}

}  // namespace

vec3 Place(const Knot& knot) { return Place(Direction(knot), knot.lift, knot.fall); }

Sheet Combed(std::vector<Guide> guides) {
  return [guides = std::move(guides)](float across, float along) {
    const auto blend = [&](auto valueOf) {
      return Spline(guides.size(), across, [&](int guide) {
        return Spline(guides[guide].size(), along,
                      [&](int knot) { return valueOf(guides[guide][knot]); });
      });
    };
    // Directions are blended rather than degrees, so guides at 170 and -170 meet at the back of
    // the head and not at the face. Blending shortens them, hence the normalising.
    const vec3 direction = glm::normalize(blend(Direction));
    const vec2 offsets = blend([](const Knot& knot) { return vec2(knot.lift, knot.fall); });
    return SheetPoint{Place(direction, offsets.x, offsets.y), direction};
  };
}

std::vector<Guide> BothSides(std::vector<Guide> guides) {
  // Starts one before the last, so the middle guide isn't doubled: three guides become five.
  for (int i = static_cast<int>(guides.size()) - 2; i >= 0; --i) {
    guides.push_back(guides[i]);
    for (Knot& knot : guides.back()) knot.around = -knot.around;
  }
  return guides;
}

Sheet Bundled(std::vector<vec4> path, float turns) {
  return [path = std::move(path), turns](float across, float along) {
    const auto at = [&](float t) { return Spline(path.size(), t, [&](int i) { return path[i]; }); };
    // Looks 0.03 to either side, which at the ends counts on Spline going straight on.
    const vec3 forward = glm::normalize(vec3(at(along + 0.03f) - at(along - 0.03f)));
    // A direction that the path never takes keeps the bundle from twisting by itself.
    const vec3 steady =
        glm::cross(vec3(path[1] - path[0]), vec3(path.back() - path[0]) - vec3(0, 0.01f, 0.001f));
    // Taking out the part along the path leaves a direction square to it, from which `across`
    // turns once round the bundle.
    const vec3 side = glm::normalize(steady - forward * glm::dot(steady, forward));
    const vec3 out = glm::angleAxis(2 * kPi * (across + turns * along), forward) * side;
    const vec4 point = at(along);
    return SheetPoint{vec3(point) + out * point.w, out};
  };
}

Sheet Mirrored(Sheet sheet) {
  return [sheet = std::move(sheet)](float across, float along) {
    const SheetPoint point = sheet(across, along);
    return SheetPoint{point.position * vec3(-1, 1, 1), point.out * vec3(-1, 1, 1)};
  };
}

Sheet Waved(Sheet sheet, float count, float height) {
  return [=, sheet = std::move(sheet)](float across, float along) {
    SheetPoint point = sheet(across, along);
    // The term in `across` puts neighbouring locks out of step. With three waves, across = 0 and
    // along = 0.75 the phase is 4.5 pi, a crest of the full height.
    const float phase = 2 * kPi * count * along + 0.5f * std::sin(across * 13);
    point.position += point.out * (height * std::sin(phase) * Ramp(0.4f, 0.62f, along));
    return point;
  };
}

Surface CutLocks(const Sheet& sheet, const Cut& cut, float spacing, Model& model) {
  // Must come before the sweeps, whose skin weights need the joint numbers.
  const Rig rig = AddRig(sheet, cut, model);
  const float width = 1.0f / cut.locks;
  Surface surface;
  for (int i = 0; i < cut.locks; ++i) {
    // Depends on nothing but the lock's index, the trait and the number of locks, so the same cut
    // gives the same locks again.
    const auto chance = [&](int which) { return Hash(i, which, cut.locks); };
    // Half widths of 0.70 and up make a lock at least 1.4 times its share, so neighbours overlap;
    // the alternating rise lays them over and under each other. Of four locks, the second has its
    // middle at 0.375, give or take 0.03.
    const Lock lock{.middle = (i + 0.5f + (cut.locks > 1 ? 0.24f * (chance(0) - 0.5f) : 0)) * width,
                    .halfWidth = width * (0.70f + 0.14f * chance(1)),
                    .length = 1 - cut.ragged * chance(2),
                    .stray = width * cut.stray * (2 * chance(3) - 1),
                    .rise = (i % 2 == 0 ? 0.12f : -0.12f) + 0.3f * (chance(4) - 0.5f),
                    .tone = 0.86f + 0.14f * chance(5)};
    Append(surface, Sweep(sheet, cut, lock, rig, spacing));
  }
  return surface;
}

}  // namespace corvane::bake
