// Surface nets over a narrow band: an octree walk skips empty space, each cell that the surface
// crosses gets one vertex, and each crossed edge joins the four cells round it.

#include <unordered_map>

#include "bake/kit/surface.h"

namespace corvane::bake {
namespace {

using glm::ivec3;

class Mesher {
 public:
  Mesher(const Field& field, const Region& region, float cell, const Field& keep)
      : field_(field),
        keep_(keep),
        cell_(cell),
        origin_(region.min),
        size_(glm::ceil((region.max - region.min) / cell)) {}

  // Joining waits for the whole walk, since the four cells round an edge may lie in different
  // blocks. The surface is moved out at the end, so a Mesher runs once.
  Surface Run() {
    int span = kBlock;
    while (span < std::max({size_.x, size_.y, size_.z})) span *= 2;
    Visit(ivec3(0), span);
    for (const Edge& edge : edges_) Join(edge);
    return std::move(surface_);
  }

 private:
  static constexpr int kBlock = 4;
  /// How far a field may overstate its distance.
  static constexpr float kSlack = 1.6f;

  // `cell` is also the lattice point where the edge starts; `rising` means that the field goes
  // from inside to outside along the axis.
  struct Edge {
    ivec3 cell;
    int axis;
    bool rising;
  };

  static ivec3 Corner(int i) { return {i & 1, (i >> 1) & 1, i >> 2}; }
  vec3 Position(vec3 lattice) const { return origin_ + lattice * cell_; }
  int64_t Key(ivec3 c) const { return (int64_t{c.z} * size_.y + c.y) * size_.x + c.x; }

  void Visit(ivec3 first, int span) {
    if (glm::any(glm::greaterThanEqual(first, size_))) return;
    const vec3 centre = Position(vec3(first) + span * 0.5f);
    // Half the cube's diagonal, as 0.87 is just over half the square root of 3, widened by the
    // slack. For 4 cells of 0.01 it is 0.04 * 0.87 * 1.6, about 0.056; a centre value beyond that
    // rules the cube out.
    const float reach = span * cell_ * 0.87f * kSlack;
    // Blended fields are only trustworthy near their surface, so large nodes are always opened.
    if (span <= 4 * kBlock &&
        (std::abs(field_(centre)) > reach || (keep_ && keep_(centre) > reach + 2 * cell_))) {
      return;
    }
    if (span == kBlock) return MeshBlock(first);
    for (int i = 0; i < 8; ++i) Visit(first + Corner(i) * (span / 2), span / 2);
  }

  void MeshBlock(ivec3 first) {
    // Four cells need five samples a side. Sampling them together takes 125 field calls instead of
    // 8 for each of 64 cells.
    constexpr int kSide = kBlock + 1;
    const auto unpack = [](int i, int side) {
      return ivec3(i % side, i / side % side, i / side / side);
    };
    std::array<float, kSide * kSide * kSide> samples;
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = field_(Position(first + unpack(i, kSide)));
    for (int i = 0; i < kBlock * kBlock * kBlock; ++i) {
      const ivec3 local = unpack(i, kBlock);
      // The octree's cube may reach past the region.
      if (glm::any(glm::greaterThanEqual(first + local, size_))) continue;
      std::array<float, 8> corners;
      for (int k = 0; k < 8; ++k) {
        const ivec3 at = local + Corner(k);
        corners[k] = samples[(at.z * kSide + at.y) * kSide + at.x];
      }
      MeshCell(first + local, corners);
    }
  }

  void MeshCell(ivec3 cell, const std::array<float, 8>& corners) {
    vec3 sum(0);
    int crossings = 0;
    for (int from = 0; from < 8; ++from) {
      for (int axis = 0; axis < 3; ++axis) {
        // When `from` already has this bit, `to` equals `from` and the test below skips it, so
        // each of the 12 edges is seen once.
        const int to = from | (1 << axis);
        if ((corners[from] < 0) == (corners[to] < 0)) continue;
        // The signs differ, so the divisor is not zero. Values of -1 and 3 cross at -1 / -4 =
        // 0.25.
        const float t = corners[from] / (corners[from] - corners[to]);
        sum += glm::mix(vec3(Corner(from)), vec3(Corner(to)), t);
        ++crossings;
        // Up to four cells share an edge, but it starts at corner 0 of only one, so it is listed
        // once.
        if (from == 0) edges_.push_back({cell, axis, corners[0] < 0});
      }
    }
    if (crossings == 0) return;
    const vec3 p = Position(vec3(cell) + sum / static_cast<float>(crossings));
    const vec3 normal = Normal(field_, p, cell_ * 0.6f);
    vertexOf_[Key(cell)] = surface_.vertices.size();
    // The average of the crossings lies a little off the surface. One step along the normal
    // corrects that, held to a quarter of a cell so that a poor distance cannot throw the vertex
    // far.
    surface_.vertices.push_back(
        {p - normal * std::clamp(field_(p), -cell_ / 4, cell_ / 4), normal});
  }

  void Join(const Edge& edge) {
    ivec3 u(0), v(0);
    u[(edge.axis + 1) % 3] = 1;
    v[(edge.axis + 2) % 3] = 1;
    // Swapping the directions reverses the quad, so that its front faces outwards whichever way
    // the field runs.
    if (!edge.rising) std::swap(u, v);
    // A negative coordinate would borrow another cell's key: (-1, 1, 0) has the key of (size_.x -
    // 1, 0, 0).
    if (glm::any(glm::lessThan(edge.cell - u - v, ivec3(0)))) return;
    std::array<uint32_t, 4> quad;
    int count = 0;
    for (const ivec3 cell : {edge.cell, edge.cell - u, edge.cell - u - v, edge.cell - v}) {
      const auto found = vertexOf_.find(Key(cell));
      if (found == vertexOf_.end()) return;
      quad[count++] = found->second;
    }
    surface_.indices.insert(surface_.indices.end(),
                            {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
  }

  const Field& field_;
  const Field& keep_;
  float cell_;
  vec3 origin_;
  ivec3 size_;
  Surface surface_;
  std::vector<Edge> edges_;
  std::unordered_map<int64_t, uint32_t> vertexOf_;
};

}  // namespace

Surface Polygonise(const Field& field, const Region& region, float cell, const Field& keep) {
  Surface surface = Mesher(field, region, cell, keep).Run();
  // The walk leaves out only whole nodes, with two cells to spare, so the surface may still reach
  // beyond `keep` here.
  if (keep) Clip(surface, keep);
  return surface;
}

}  // namespace corvane::bake
