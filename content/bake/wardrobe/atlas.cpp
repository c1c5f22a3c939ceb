/*
 * Flattens a surface into a square picture and paints it. Unwrap groups triangles into charts,
 * turns each to a small rectangle and packs them, shrinking the common scale until all fit.
 * PaintAtlas goes the other way: it finds the triangle and position behind a texel and asks the
 * caller's function for the colour. It needs the coordinates that Unwrap made for the same surface
 * and size.
 */
#include "bake/wardrobe/atlas.h"

#include <map>

#include "bake/kit/paint.h"

namespace corvane::bake {
namespace {

/// Pixels painted beyond each chart, so that filtering does not pick up its neighbours.
constexpr float kMargin = 4;

/// Neighbouring triangles that face the same way, projected along it.
struct Chart {
  std::vector<int> triangles;
  vec3 right{0};
  vec3 down{0};
  vec2 min{0};
  vec2 size{0};
  /// In pixels.
  vec2 place{0};

  vec2 Flat(vec3 p) const { return {glm::dot(p, right), glm::dot(p, down)}; }
};

vec3 Corner(const Surface& surface, int triangle, int corner) {
  return surface.vertices[surface.indices[triangle * 3 + corner]].position;
}

// A triangle without area has no normal, so it counts as facing +z.
vec3 Facing(const Surface& surface, int triangle) {
  const vec3 a = Corner(surface, triangle, 0);
  const vec3 area = glm::cross(Corner(surface, triangle, 1) - a, Corner(surface, triangle, 2) - a);
  return glm::length(area) > 1e-12f ? glm::normalize(area) : vec3(0, 0, 1);
}

// The weights favour front and back over the sides, and the sides over up and down: a normal of
// (0.75, 0, -0.66) compares 0.75 with 0.86 and gives (0, 0, -1).
vec3 MainAxis(vec3 normal) {
  const vec3 size = glm::abs(normal) * vec3(1, 0.8f, 1.3f);
  const int axis = size.z >= std::max(size.x, size.y) ? 2 : size.x >= size.y ? 0 : 1;
  vec3 direction(0);
  direction[axis] = normal[axis] < 0 ? -1 : 1;
  return direction;
}

/// Turns the chart to the smallest rectangle, lying on its long side.
void Frame(Chart& chart, const Surface& surface, vec3 axis) {
  Chart trial;
  for (int degrees = 0; degrees < 180; degrees += 10) {
    trial.right = Turn(degrees, axis) * vec3(axis.y, axis.z, axis.x);
    trial.down = glm::cross(axis, trial.right);
    vec2 low(10), high(-10);
    for (const int triangle : chart.triangles) {
      for (int k = 0; k < 3; ++k) {
        low = glm::min(low, trial.Flat(Corner(surface, triangle, k)));
        high = glm::max(high, trial.Flat(Corner(surface, triangle, k)));
      }
    }
    const auto cost = [](vec2 size) { return size.x * size.y * (size.y > size.x ? 1.05f : 1); };
    // The first turn is taken untested, since the size of 0 it replaces would beat all others.
    if (degrees == 0 || cost(high - low) < cost(chart.size)) {
      chart = {std::move(chart.triangles), trial.right, trial.down, low, high - low};
    }
  }
}

std::vector<Chart> FindCharts(const Surface& surface) {
  const auto edge = [&](int triangle, int k) {
    return std::pair(surface.indices[triangle * 3 + k],
                     surface.indices[triangle * 3 + (k + 1) % 3]);
  };
  std::map<std::pair<uint32_t, uint32_t>, int> owner;
  // Neighbours walk a shared edge in opposite directions, so the triangle across (a, b) is the
  // owner of (b, a). This needs shared vertex indices and one winding; an open edge finds no
  // owner.
  for (int i = 0; i < surface.TriangleCount() * 3; ++i) owner[edge(i / 3, i % 3)] = i / 3;

  std::vector<Chart> charts;
  std::vector<bool> taken(surface.TriangleCount());
  for (int seed = 0; seed < surface.TriangleCount(); ++seed) {
    if (taken[seed]) continue;
    const vec3 axis = MainAxis(Facing(surface, seed));
    Chart chart{{seed}};
    taken[seed] = true;
    // The list is also the queue: triangles added at its end are visited later, so its size is
    // read anew on every pass.
    for (size_t i = 0; i < chart.triangles.size(); ++i) {
      for (int k = 0; k < 3; ++k) {
        const auto [from, to] = edge(chart.triangles[i], k);
        const auto across = owner.find({to, from});
        if (across == owner.end() || taken[across->second]) continue;
        // Compares with the chart's axis and not with the neighbour, or a chart could creep round
        // a tube and fold over itself. A triangle that joins keeps at least 0.45 of its area when
        // flattened.
        if (glm::dot(Facing(surface, across->second), axis) < 0.45f) continue;
        taken[across->second] = true;
        chart.triangles.push_back(across->second);
      }
    }
    Frame(chart, surface, axis);
    charts.push_back(std::move(chart));
  }
  return charts;
}

/// Drops each chart where the picture is filled least high; false when one does not fit.
bool Pack(std::vector<Chart>& charts, float scale, int size) {
  constexpr int kColumn = 4;
  std::vector<float> filled(size / kColumn);
  for (Chart& chart : charts) {
    const vec2 needed = chart.size * scale + 2 * kMargin;
    const int columns = static_cast<int>(std::ceil(needed.x / kColumn));
    // Starts at the full height, so a chart too wide for the picture fails the test after the loop
    // as well.
    vec2 best(0, size);
    for (int first = 0; first + columns <= std::ssize(filled); ++first) {
      const float height = *std::max_element(&filled[first], &filled[first] + columns);
      if (height < best.y) best = vec2(first, height);
    }
    if (best.y + needed.y > size) return false;
    std::fill_n(&filled[best.x], columns, std::ceil(best.y + needed.y));
    chart.place = vec2(best.x * kColumn, best.y) + kMargin;
  }
  return true;
}

/// Every third level is enough for cloth, and makes the file a third smaller.
Pixel Coarse(vec3 color) { return ToPixel(vec4(glm::round(color * 85.0f) / 85.0f, 1)); }

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

std::vector<vec2> Unwrap(const Surface& surface, int size) {
  std::vector<Chart> charts = FindCharts(surface);
  std::ranges::stable_sort(charts, std::greater{}, [](const Chart& chart) { return chart.size.y; });
  float scale = 1800;
  while (!Pack(charts, scale, size)) scale *= 0.96f;

  std::vector<vec2> uvs(surface.indices.size());
  for (const Chart& chart : charts) {
    for (const int triangle : chart.triangles) {
      for (int k = 0; k < 3; ++k) {
        const vec2 pixel =
            chart.place + (chart.Flat(Corner(surface, triangle, k)) - chart.min) * scale;
        // Stored per index and not per vertex, because a vertex on the border of two charts has a
        // place in both.
        uvs[triangle * 3 + k] = pixel / static_cast<float>(size);
      }
    }
  }
  return uvs;
}

Image PaintAtlas(const Surface& surface, const std::vector<vec2>& uvs, int size,
                 const std::function<vec3(int, vec3)>& color) {
  struct Texel {
    // Starts at the margin, so a triangle must be nearer than 4 pixels to claim a texel. The
    // nearest one wins, and 0 means inside.
    float outside = kMargin;
    int triangle = -1;
    vec3 position{0};
  };
  std::vector<Texel> texels(size * size);
  for (int triangle = 0; triangle < surface.TriangleCount(); ++triangle) {
    const auto at = [&](int k) { return uvs[triangle * 3 + k] * static_cast<float>(size); };
    const vec2 a = at(0), b = at(1), c = at(2);
    const float area = Cross(b - a, c - a);
    const glm::ivec2 low = glm::max(glm::min(a, glm::min(b, c)) - kMargin, 0.0f);
    const glm::ivec2 high = glm::min(glm::max(a, glm::max(b, c)) + kMargin, size - 1.0f);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        Texel& texel = texels[y * size + x];
        if (texel.outside == 0) continue;
        const vec2 p = vec2(x, y) + 0.5f;
        // Dividing by the signed area makes the shares positive inside for either winding. A
        // sliver gets shares that still add up to 1 but count as outside, so it is painted by
        // distance alone.
        const vec3 share =
            std::abs(area) < 0.01f
                ? vec3(2, -0.5f, -0.5f)
                : vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
        const bool inside = std::min({share.x, share.y, share.z}) >= 0;
        const float outside =
            inside ? 0 : std::min({Stroke(p, a, b), Stroke(p, b, c), Stroke(p, c, a)});
        if (outside >= texel.outside) continue;
        // Outside the triangle some shares are negative, which carries the position on past the
        // edge, so the margin continues the pattern.
        texel = {outside, triangle,
                 glm::mat3(Corner(surface, triangle, 0), Corner(surface, triangle, 1),
                           Corner(surface, triangle, 2)) *
                     share};
      }
    }
  }

  // The gaps take the colour before them, which keeps small mipmaps true and the file small.
  Image image(size, size);
  // Serves the texels before the first painted one; the surface must have at least one triangle.
  Pixel last = Coarse(color(0, Corner(surface, 0, 0)));
  for (size_t i = 0; i < texels.size(); ++i) {
    if (texels[i].triangle >= 0) last = Coarse(color(texels[i].triangle, texels[i].position));
    image.Pixels()[i] = last;
  }
  return image;
}

}  // namespace corvane::bake
