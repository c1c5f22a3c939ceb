#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "bake/check/inspection.h"
#include "bake/face/skull.h"
#include "bake/kit/catalogue.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace corvane::bake {
namespace {

/// Pixels across the square that the hair fills; one is about a millimetre.
constexpr int kPixels = 320;

/// How far the head is tipped forward, in degrees, in each view from above.
constexpr float kTilts[] = {0, 40};

/// What a pixel shows first. The backdrop, and a cap that shows between locks, are both holes.
enum class Sight : char { Backdrop, Lock, Cap, Skin };

/// The cap may show as close-cropped hair low on the head, but over the crown, within this many
/// degrees of the top, the locks must hide it.
constexpr float kCrown = 45;

/// Square millimetres of the crown's cap that may show in each view: cracks between balls of curls
/// lie in deep shade and read as shade, not as a hole.
constexpr float kCracks = 4;

bool OverCrown(glm::vec3 position) {
  return glm::normalize(position - Skull::kCentre).y > std::cos(glm::radians(kCrown));
}

/// The view from above of a head tipped forward by `tilt` degrees: in the head's space it looks
/// down from above and behind, on the crown.
struct View {
  float tilt;
  glm::vec3 toViewer, right, up;

  explicit View(float degrees)
      : tilt(degrees),
        toViewer(0, std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees))),
        right(1, 0, 0),
        up(glm::cross(toViewer, right)) {}

  /// Across and up the picture, and nearness to the viewer.
  glm::vec3 Flatten(glm::vec3 p) const {
    return {glm::dot(p, right), glm::dot(p, up), glm::dot(p, toViewer)};
  }
};

struct Flat {
  std::array<glm::vec3, 3> corners;
  Sight sight;
  /// Part of the cap over the crown.
  bool crown;
  /// Drawn in this view: it faces the viewer, or its material has two sides.
  bool drawn;
};

/// The opaque triangles of `renderer` as the view sees them; translucent ones hide nothing.
void AddTriangles(const MeshRenderer& renderer, const View& view, bool hair,
                  std::vector<Flat>& into) {
  const corvane::Mesh& mesh = *renderer.GetMesh();
  for (size_t slot = 0; slot < mesh.submeshes.size() && slot < renderer.materials.size(); ++slot) {
    const corvane::Material& material = *renderer.materials[slot];
    if (material.blend != corvane::Material::Blending::Opaque) continue;
    const Sight sight =
        !hair ? Sight::Skin : (material.name.ends_with(kCapSuffix) ? Sight::Cap : Sight::Lock);
    const Submesh& submesh = mesh.submeshes[slot];
    for (size_t i = submesh.first; i + 2 < submesh.first + submesh.count; i += 3) {
      const auto at = [&](size_t k) { return mesh.shapes[mesh.indices[i + k]].position; };
      // Loading mirrors models in X, which turns their outward winding round.
      const float facing = -glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), view.toViewer);
      into.push_back(
          {{view.Flatten(at(0)), view.Flatten(at(1)), view.Flatten(at(2))},
           sight,
           sight == Sight::Cap && OverCrown(at(0)) && OverCrown(at(1)) && OverCrown(at(2)),
           material.doubleSided || facing > 0});
    }
  }
}

/// A square picture over the cap: what each pixel sees first, and whether the cap lies on it.
class Picture {
 public:
  Picture(glm::vec2 low, float size)
      : low_(low),
        pixel_(size / kPixels),
        near_(kPixels * kPixels, std::numeric_limits<float>::lowest()),
        sights_(kPixels * kPixels, Sight::Backdrop),
        capped_(kPixels * kPixels, false) {}

  /// Marks the pixels whose centres the triangle holds, edges included, so that neighbours that
  /// share an edge leave no crack between them.
  void Draw(const Flat& t) {
    const glm::vec2 a(t.corners[0]), b(t.corners[1]), c(t.corners[2]);
    const float area = Cross(b - a, c - a);
    if (std::abs(area) < 1e-12f) return;
    const glm::vec2 from = (glm::min(a, glm::min(b, c)) - low_) / pixel_ - 0.5f;
    const glm::vec2 to = (glm::max(a, glm::max(b, c)) - low_) / pixel_ - 0.5f;
    for (int y = std::max(0, Up(from.y)); y <= std::min(kPixels - 1, Down(to.y)); ++y) {
      for (int x = std::max(0, Up(from.x)); x <= std::min(kPixels - 1, Down(to.x)); ++x) {
        const glm::vec2 p = low_ + (glm::vec2(x, y) + 0.5f) * pixel_;
        const glm::vec3 w =
            glm::vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
        if (glm::min(w.x, glm::min(w.y, w.z)) < -1e-4f) continue;
        const size_t at = static_cast<size_t>(y * kPixels + x);
        if (t.crown) capped_[at] = true;
        const float near = w.x * t.corners[0].z + w.y * t.corners[1].z + w.z * t.corners[2].z;
        if (!t.drawn || near <= near_[at]) continue;
        near_[at] = near;
        sights_[at] = t.sight;
      }
    }
  }

  /// The area in square millimetres where the cap lies and the locks do not hide it, and the
  /// middle of that area across and up the picture.
  std::pair<float, glm::vec2> Holes() const {
    int count = 0;
    glm::vec2 sum(0);
    for (size_t at = 0; at < sights_.size(); ++at) {
      if (!capped_[at] || sights_[at] == Sight::Lock || sights_[at] == Sight::Skin) continue;
      ++count;
      sum += low_ + (glm::vec2(at % kPixels, at / kPixels) + 0.5f) * pixel_;
    }
    return {count * pixel_ * pixel_ * 1e6f, count ? sum / static_cast<float>(count) : sum};
  }

 private:
  static float Cross(glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; }
  static int Up(float v) { return static_cast<int>(std::ceil(v)); }
  static int Down(float v) { return static_cast<int>(std::floor(v)); }

  glm::vec2 low_;
  float pixel_;
  std::vector<float> near_;
  std::vector<Sight> sights_;
  std::vector<char> capped_;
};

std::optional<std::string> HolesIn(const std::vector<Flat>& triangles, const View& view) {
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const Flat& t : triangles) {
    if (!t.crown) continue;
    for (const glm::vec3& corner : t.corners) {
      low = glm::min(low, glm::vec2(corner));
      high = glm::max(high, glm::vec2(corner));
    }
  }
  if (low.x > high.x) return "it has no cap under its locks over the crown";
  const float size = std::max(high.x - low.x, high.y - low.y);
  Picture picture(low, size);
  for (const Flat& t : triangles) picture.Draw(t);
  const auto [area, middle] = picture.Holes();
  if (area <= kCracks) return std::nullopt;
  return fmt::format(
      "seen from above with the head tipped forward {} degrees, {:.0f} mm² of the cap over its "
      "crown show between the locks, about ({:.3f}, {:.3f}) across and up the view",
      view.tilt, area, middle.x, middle.y);
}

}  // namespace

std::vector<std::string> OpeningsInHair(const SceneObject& hair, const MeshRenderer& head) {
  std::vector<std::string> openings;
  for (const float tilt : kTilts) {
    const View view(tilt);
    std::vector<Flat> triangles;
    for (const MeshRenderer* renderer : hair.GetAllInChildren<MeshRenderer>())
      AddTriangles(*renderer, view, true, triangles);
    AddTriangles(head, view, false, triangles);
    if (auto holes = HolesIn(triangles, view)) openings.push_back(*holes);
    if (openings.size() == 1 && openings[0].starts_with("it has no cap")) break;
  }
  return openings;
}

}  // namespace corvane::bake
