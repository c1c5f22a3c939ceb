/*
 * Measures how open points are to the sky. The constructor looks at the surface along 192
 * directions and rasterises its triangles into one height map per direction. Sees and Openness
 * then project their point into these maps and compare heights. Place serves both drawing and
 * lookup, so the two agree on cells.
 */
#include "bake/face/occlusion.h"

namespace corvane::bake {
namespace {

constexpr int kViews = 192;
constexpr int kCells = 224;
constexpr float kCell = 0.004f;
constexpr vec3 kMiddle{0, 1.5f, -0.03f};

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

int CellOf(float coordinate) { return std::clamp(static_cast<int>(coordinate), 0, kCells - 1); }

}  // namespace

vec3 EvenDirection(int index, int count) {
  constexpr double kGoldenAngle = 2.399963229728653;
  const float x = 1 - (2 * index + 1.0f) / count;
  return {x, vec2(std::cos(index * kGoldenAngle), std::sin(index * kGoldenAngle)) *
                 std::sqrt(1 - x * x)};
}

vec3 SkyView::View::Place(vec3 position) const {
  const vec3 local = (position - kMiddle) * axes;
  return {vec2(local) / kCell + kCells / 2.0f, local.z};
}

float SkyView::View::Cover(vec3 position) const {
  const vec3 place = Place(position);
  return heights[CellOf(place.y) * kCells + CellOf(place.x)] - place.z;
}

void SkyView::View::Draw(vec3 a, vec3 b, vec3 c) {
  const float area = Cross(b - a, c - a);
  // An edge-on triangle has no area to divide by. The area keeps its sign, so the shares are
  // positive inside for either winding.
  if (std::abs(area) < 1e-6f) return;
  const vec3 low = glm::min(a, glm::min(b, c));
  const vec3 high = glm::max(a, glm::max(b, c));
  for (int y = CellOf(low.y); y <= CellOf(high.y); ++y) {
    for (int x = CellOf(low.x); x <= CellOf(high.x); ++x) {
      const vec3 p(x + 0.5f, y + 0.5f, 0);
      const vec3 share = vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
      if (share.x < 0 || share.y < 0 || share.z < 0) continue;
      float& height = heights[y * kCells + x];
      height = std::max(height, glm::dot(share, vec3(a.z, b.z, c.z)));
    }
  }
}

SkyView::SkyView(const Surface& surface) {
  for (int i = 0; i < kViews; ++i) {
    const vec3 sky = EvenDirection(i, kViews);
    // EvenDirection stops at x = ±0.9948 for 192 directions, short of the X axis, so this cross
    // product is never zero.
    const vec3 across = glm::normalize(glm::cross(vec3(1, 0, 0), sky));
    // Cells that no triangle covers stay at -1, a metre behind kMiddle, and so count as open sky.
    View view{{across, glm::cross(sky, across), sky}, std::vector(kCells * kCells, -1.0f)};
    const auto corner = [&](size_t at) {
      return view.Place(surface.vertices[surface.indices[at]].position);
    };
    for (size_t at = 0; at < surface.indices.size(); at += 3) {
      view.Draw(corner(at), corner(at + 1), corner(at + 2));
    }
    views_.push_back(std::move(view));
  }
}

bool SkyView::Sees(vec3 position) const {
  return std::ranges::any_of(
      views_, [position](const View& view) { return view.Cover(position) < 0.002f; });
}

float SkyView::Openness(vec3 position, vec3 normal) const {
  float open = 0;
  float all = 0;
  for (const View& view : views_) {
    // More light comes from above.
    const float weight = std::max(glm::dot(normal, view.axes[2]), 0.0f) * (1.3f + view.axes[2].y);
    // Lifting the point by half a cell, 2 mm, helps to keep the surface it lies on from hiding it.
    open += weight * Ramp(0.005f, 0.001f, view.Cover(position + normal * (kCell / 2)));
    all += weight;
  }
  return open / all;
}

}  // namespace corvane::bake
