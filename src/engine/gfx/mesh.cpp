/*
 * Adds weighted morph targets to vertices, and picks the triangles of a submesh on which a picture
 * may show. For the latter the picture is first reduced to a coarse grid of visible cells, so a
 * triangle costs a lookup of cells instead of a scan of pixels. The mesh itself stays unchanged:
 * the caller supplies the shapes to move and keeps the list of indices.
 */
#include "engine/gfx/mesh.h"

#include <algorithm>
#include <bitset>
#include <cassert>
#include <glm/common.hpp>

namespace corvane {
namespace {

/// Which cells of a coarse grid over a picture hold anything visible.
class Coverage {
 public:
  explicit Coverage(const Image& picture)
      // Filtering smears a pixel over its neighbours, and further in the smaller mipmaps.
      : margin_(1.5f / glm::vec2(picture.Width(), picture.Height()) + 0.5f / kCells) {
    for (int y = 0; y < picture.Height(); ++y) {
      auto& row = rows_[static_cast<std::size_t>(y * kCells / picture.Height())];
      for (int x = 0; x < picture.Width(); ++x) {
        // Pixel 511 of 512 falls in cell 127. In a picture 64 wide, pixel 1 marks cell 2 and
        // nothing marks cell 1; the margin, there 3.5 cells, bridges such gaps.
        if (picture.At(x, y).a > 0) row.set(static_cast<std::size_t>(x * kCells / picture.Width()));
      }
    }
  }

  /// Whether anything shows between the texture coordinates `low` and `high`.
  bool Touches(glm::vec2 low, glm::vec2 high) const {
    const glm::uvec2 first = CellAt(low - margin_);
    const glm::uvec2 last = CellAt(high + margin_);
    for (unsigned y = first.y; y <= last.y; ++y) {
      for (unsigned x = first.x; x <= last.x; ++x) {
        if (rows_[y][x]) return true;
      }
    }
    return false;
  }

 private:
  static constexpr int kCells = 128;

  // Clamped before it turns unsigned, since a negative coordinate would make no valid index. What
  // lies outside the picture counts as its edge cell.
  static glm::uvec2 CellAt(glm::vec2 uv) {
    return glm::clamp(uv * float{kCells}, 0.0f, kCells - 1.0f);
  }

  glm::vec2 margin_;
  std::array<std::bitset<kCells>, kCells> rows_;
};

}  // namespace

void ApplyMorphTargets(std::span<const MorphTarget> targets, std::span<const float> weights,
                       std::span<VertexShape> shapes) {
  assert(targets.size() == weights.size());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (weights[i] == 0) continue;
    const float share = weights[i] / 100;
    for (const MorphTarget::Offset& offset : targets[i].offsets) {
      VertexShape& shape = shapes[offset.vertex];
      // Adds to what is there, so targets that share a vertex combine: weights 50 and 100 give
      // half the first offset plus all of the second.
      shape = {shape.position + offset.by.position * share,
               shape.normal + offset.by.normal * share};
    }
  }
}

std::vector<std::uint32_t> MorphedVertices(std::span<const MorphTarget> targets) {
  std::vector<std::uint32_t> vertices;
  for (const MorphTarget& target : targets) {
    for (const MorphTarget::Offset& offset : target.offsets) vertices.push_back(offset.vertex);
  }
  // Only neighbouring duplicates are dropped below, hence the sort: 7, 3, 7 becomes 3, 7.
  std::ranges::sort(vertices);
  const auto [end, last] = std::ranges::unique(vertices);
  vertices.erase(end, last);
  return vertices;
}

std::optional<std::size_t> Mesh::FindMorphTarget(std::string_view name) const {
  const auto found = std::ranges::find(morphTargets, name, &MorphTarget::name);
  if (found == morphTargets.end()) return std::nullopt;
  return found - morphTargets.begin();
}

std::vector<std::uint32_t> Mesh::TrianglesCoveredBy(const Image& picture,
                                                    const Submesh& submesh) const {
  const Coverage coverage(picture);
  std::vector<std::uint32_t> covered;
  for (std::size_t i = submesh.first; i < submesh.first + submesh.count; i += 3) {
    const auto corners = std::span(indices).subspan(i, 3);
    const glm::vec2 a = details[corners[0]].uv, b = details[corners[1]].uv,
                    c = details[corners[2]].uv;
    // Tests the box around the corners, so a slanted triangle may be kept though only the rest of
    // its box shows.
    if (coverage.Touches(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)))) {
      covered.insert(covered.end(), corners.begin(), corners.end());
    }
  }
  return covered;
}

}  // namespace corvane
