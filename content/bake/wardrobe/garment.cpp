/*
 * Turns a garment's solids into one skinned, textured mesh. Sew meshes each piece on its own,
 * simplifies the whole to its slot's budget and shades the vertices, then unwraps and paints it
 * before Finish splits the corners. The order matters: until Finish, uv.x tells which piece a
 * vertex came from, and budgeting, shading and painting all look it up there. Skin weights come
 * last, once a shoe has its mirrored twin, and a skirt then overwrites some of them.
 */
#include "bake/wardrobe/garment.h"

#include <meshoptimizer.h>

#include <map>
#include <set>

#include "bake/wardrobe/atlas.h"

namespace corvane::bake {
namespace {

constexpr Region kFigure{{-0.56f, -0.02f, -0.4f}, {0.56f, 1.44f, 0.4f}};
constexpr Region kLeftFoot{{0.01f, -0.02f, -0.14f}, {0.2f, 0.46f, 0.2f}};
constexpr vec3 kClothShadow{0.50f, 0.47f, 0.56f};
// Six chains stand 60 degrees apart, starting at 30, so three fall on each side and none at x = 0,
// where the choice of thigh would be unclear.
constexpr int kSkirtChains = 6;
/// Below this height a skirt swings.
constexpr float kSkirtRoot = 0.77f;

// The triangles include those of turned-in edges, but are counted before a shoe is mirrored: a
// pair may take 2 * 1250 = 2500.
struct Budget {
  int triangles;
  int textureSize;
};

Budget BudgetOf(Slot slot) {
  switch (slot) {
    case Slot::Top:
      return {5050, 1024};
    case Slot::Bottom:
      return {2600, 768};
    case Slot::Dress:
      return {7650, 1024};
    default:
      return {1250, 512};
  }
}

/// Until the garment is unwrapped, a vertex's texture coordinate holds the index of its piece.
int PieceOf(const Surface& surface, int triangle) {
  // One corner is enough, since a triangle's three corners come from the same piece.
  return static_cast<int>(surface.vertices[surface.indices[triangle * 3]].uv.x);
}

Surface MeshPieces(const Garment& garment, const Region& region) {
  Surface all;
  for (size_t i = 0; i < garment.pieces.size(); ++i) {
    const Piece& piece = garment.pieces[i];
    Surface surface = Polygonise(piece.shape, region, piece.cell, piece.cut);
    for (Vertex& vertex : surface.vertices) vertex.uv.x = i;
    Append(all, surface);
  }
  return all;
}

// Steps round within a triangle: 3 gives 4, 4 gives 5, and 5 goes back to 3.
size_t NextCorner(size_t corner) { return corner - corner % 3 + (corner + 1) % 3; }

/// The entries of the indices that begin a cut edge which is to be turned in.
std::vector<size_t> OpenEdges(const Garment& garment, const Surface& surface) {
  std::set<std::pair<uint32_t, uint32_t>> edges;
  const auto& indices = surface.indices;
  // Neighbours with the same winding run their shared edge in opposite directions, so a directed
  // edge without its reverse lies on a border. This relies on shared indices, so it must be asked
  // before the corners are split.
  for (size_t i = 0; i < indices.size(); ++i) edges.insert({indices[i], indices[NextCorner(i)]});
  std::vector<size_t> open;
  for (size_t i = 0; i < indices.size(); ++i) {
    if (garment.pieces[PieceOf(surface, i / 3)].thickness > 0 &&
        !edges.contains({indices[NextCorner(i)], indices[i]})) {
      open.push_back(i);
    }
  }
  return open;
}

/// Simplifies until the surface and the two triangles of each open edge fit `triangles`.
void FitBudget(const Garment& garment, Surface& surface, int triangles) {
  const auto warp = [&](const Vertex& vertex) {
    return KeepSupple(vertex.position) * garment.pieces[static_cast<int>(vertex.uv.x)].emphasis;
  };
  Simplify(surface, triangles, warp);
  while (true) {
    const int excess =
        surface.TriangleCount() + 2 * std::ssize(OpenEdges(garment, surface)) - triangles;
    const int before = surface.TriangleCount();
    if (excess <= 0) return;
    // Removing triangles also removes open edges, so three quarters of the excess is asked for:
    // 400 over asks for 308 fewer. The extra 8 keeps a small excess moving, as 1 * 3 / 4 is 0. If
    // nothing more can be removed, the loop ends over budget.
    Simplify(surface, before - excess * 3 / 4 - 8, warp);
    if (surface.TriangleCount() == before) return;
  }
}

/// How much the pieces that lie on `piece` darken it at `p`, from 0 to 1.
float Shade(const Garment& garment, const std::vector<Region>& bounds, int piece, vec3 p) {
  constexpr float kReach = 0.011f;
  float shade = 0;
  for (int i = 0; i < std::ssize(garment.pieces); ++i) {
    if (i == piece || bounds[i].Distance(p) > kReach) continue;
    const Piece& other = garment.pieces[i];
    // `beside` is how far p lies outside the other piece's cut, and `above` how deep it lies under
    // that piece's surface.
    const float beside = other.cut ? std::max(other.cut(p), 0.0f) : 0;
    if (beside > kReach) continue;
    const float above = -other.shape(p);
    // Right at or inside the cut the first ramp gives a half, which the doubling below makes full
    // shade; it fades out 11 mm away. Cloth less than 0.8 mm above p, or more than 30 mm, casts
    // none.
    const float near = other.cut ? Ramp(kReach, -kReach, beside) * Ramp(0.0008f, 0.002f, above) *
                                       Ramp(0.03f, 0.015f, above)
                                 : Ramp(kReach * 0.6f, -kReach * 0.6f, -above);
    // The strongest shade wins instead of adding up, so stacked layers don't turn black.
    shade = std::max(shade, std::min(2 * near, 1.0f));
  }
  return shade;
}

Image PaintGarment(const Garment& garment, const Surface& surface, const std::vector<vec2>& uvs,
                   int size) {
  // The boxes start inside out, so that the first vertex sets both corners.
  std::vector<Region> bounds(garment.pieces.size(), Region{vec3(9), vec3(-9)});
  for (const Vertex& vertex : surface.vertices) {
    Region& region = bounds[static_cast<int>(vertex.uv.x)];
    region = {glm::min(region.min, vertex.position), glm::max(region.max, vertex.position)};
  }
  return PaintAtlas(surface, uvs, size, [&](int triangle, vec3 p) {
    const int index = PieceOf(surface, triangle);
    const Piece& piece = garment.pieces[index];
    vec3 color = piece.paint(p);
    // The seam runs 5 mm inside the edge. A piece with a stitch must have a cut, as calling an
    // empty function throws.
    if (piece.stitch) color = glm::mix(color, *piece.stitch, Bump(piece.cut(p) + 0.005f, 0.0014f));
    // Full shade multiplies white by 0.76 but black by 0.56, so pale cloth keeps more of its
    // light.
    return color * glm::mix(vec3(1), 0.56f + 0.2f * color, Shade(garment, bounds, index, p));
  });
}

/// Gives every corner its texture coordinate, and turns the cut edges in.
Surface Finish(const Garment& garment, const Surface& surface, const std::vector<vec2>& uvs) {
  const auto corner = [&](size_t i) {
    Vertex vertex = surface.vertices[surface.indices[i]];
    vertex.uv = uvs[i];
    return vertex;
  };
  std::vector<Vertex> corners;
  // Corners are unshared here because `uvs` has one entry per corner, and a vertex on a chart's
  // border needs several.
  for (size_t i = 0; i < surface.indices.size(); ++i) corners.push_back(corner(i));

  const std::vector<size_t> open = OpenEdges(garment, surface);
  std::map<uint32_t, vec3> outwards;
  for (const size_t i : open) {
    const vec3 along = corner(NextCorner(i)).position - corner(i).position;
    for (const size_t end : {i, NextCorner(i)}) {
      // The cross product points away from the cloth, in its surface. A border vertex usually ends
      // two open edges, hence the halving below; the tiny term guards against an edge of no
      // length.
      outwards.try_emplace(surface.indices[end], 0).first->second +=
          glm::cross(along, corner(end).normal) / (glm::length(along) + 1e-9f);
    }
  }
  for (const size_t i : open) {
    const float depth = garment.pieces[PieceOf(surface, i / 3)].thickness;
    const auto turned = [&](size_t end) {
      Vertex vertex = corner(end);
      const vec3 out = outwards[surface.indices[end]] / 2.0f;
      // The edge bulges out by at most 1.5 mm while it sinks by the full depth: a depth of 3 mm
      // bulges 0.9 mm.
      vertex.position += out * std::min(depth * 0.3f, 0.0015f) - vertex.normal * depth;
      vertex.normal = glm::normalize(out - vertex.normal * 0.15f);
      vertex.color *= vec4(vec3(0.8f), 1);
      return vertex;
    };
    const size_t j = NextCorner(i);
    // These are the two triangles per open edge that FitBudget allowed for. They run from j to i,
    // against the cloth's own edge, so both face the same way.
    corners.insert(corners.end(),
                   {corner(j), corner(i), turned(i), corner(j), turned(i), turned(j)});
  }

  Surface finished;
  finished.indices.resize(corners.size());
  // Without input indices, the remap table is itself the new index buffer; corners equal in every
  // byte become one vertex.
  finished.vertices.resize(meshopt_generateVertexRemap(finished.indices.data(), nullptr,
                                                       corners.size(), corners.data(),
                                                       corners.size(), sizeof(Vertex)));
  for (size_t i = 0; i < corners.size(); ++i) finished.vertices[finished.indices[i]] = corners[i];
  return finished;
}

/// Hangs chains round the skirt, each under the thigh beside it, so that legs carry it with them.
void RigSkirt(const Garment& garment, Surface& surface, Model& model) {
  // The garment must have a skirtHem.
  const float hem = *garment.skirtHem;
  std::vector<int> chains;
  for (int i = 0; i < kSkirtChains; ++i) {
    const float angle = (i + 0.5f) * 2 * kPi / kSkirtChains;
    const vec3 out(std::sin(angle), 0, 0.75f * std::cos(angle));
    chains.push_back(
        AddSpringChain(model, "skirt_" + std::to_string(i), out.x > 0 ? int{kThigh} : Right(kThigh),
                       {out * 0.17f + vec3(0, kSkirtRoot, 0), out * 0.23f + vec3(0, hem, 0)}));
  }
  model.cloth = {
      {"stiffness", 0.3}, {"damping", 0.2}, {"gravity", 0.05}, {"radius", 0.01}, {"maxAngle", 16}};

  for (Vertex& vertex : surface.vertices) {
    const vec3 p = vertex.position;
    if (p.y > 0.84f || PastArmpit(p) > 0) continue;
    // Inverts the chains' angles: 30 degrees gives 0, and straight ahead gives 5.5, half chain 5
    // and half chain 0. Adding the count keeps fmod's input positive.
    const float turn =
        std::fmod(std::atan2(p.x, p.z / 0.75f) / (2 * kPi) * kSkirtChains - 0.5f + kSkirtChains,
                  kSkirtChains);
    const int chain = static_cast<int>(turn);
    const Skin swung = Mix(Skin::Rigid(chains[chain]),
                           Skin::Rigid(chains[(chain + 1) % kSkirtChains]), turn - chain);
    // Cloth bends round a knee more gently than skin, and never follows the feet.
    const float y = glm::mix(0.44f + 0.3f * (p.y - 0.4f), p.y, Ramp(0.58f, 0.68f, p.y));
    // Below 0.58 heights are squeezed, so a point at 0.1 takes the weights of one at 0.35.
    const Skin legs =
        garment.body.TrunkWeights({p.x, y, p.z}, glm::mix(0.04f, 0.11f, Ramp(0.84f, 0.66f, p.y)));
    // A long skirt takes at most a fifth of its motion from the chains, a shorter one up to 0.55,
    // growing from nothing at the root.
    vertex.skin = Mix(legs, swung, (hem < 0.4f ? 0.2f : 0.55f) * Ramp(kSkirtRoot, 0.58f, p.y));
  }
}

}  // namespace

Model Sew(const Garment& garment, Slot slot, const std::string& name) {
  const Budget budget = BudgetOf(slot);
  Surface surface = MeshPieces(garment, slot == Slot::Shoes ? kLeftFoot : kFigure);
  FitBudget(garment, surface, budget.triangles);
  for (Vertex& vertex : surface.vertices) {
    const Field& shape = garment.pieces[static_cast<int>(vertex.uv.x)].shape;
    const float open = Openness(shape, vertex.position, vertex.normal, 0.05f);
    vertex.color = vec4(glm::mix(kClothShadow, vec3(1), Ramp(0, 0.9f, open)), 1);
  }

  const std::vector<vec2> uvs = Unwrap(surface, budget.textureSize);
  // Rounding and then dividing in double turns 0.15f into the nearest double to 0.15, without the
  // float's stray digits.
  const double gloss = std::round(garment.gloss * 100) / 100.0;
  const Material material{
      name,
      {{"doubleSided", true}, {"gloss", 0.15 + 0.6 * gloss}, {"specular", 0.04 + 0.5 * gloss}},
      PaintGarment(garment, surface, uvs, budget.textureSize)};
  surface = Finish(garment, surface, uvs);
  // Mirroring after painting lets both shoes share one texture, and doing it before the weights
  // gives the right shoe its own.
  if (slot == Slot::Shoes) Append(surface, Mirrored(surface));

  Model model{Skeleton()};
  for (Vertex& vertex : surface.vertices) vertex.skin = garment.body.Weights(vertex.position);
  if (garment.skirtHem) RigSkirt(garment, surface, model);
  model.meshes.push_back({name, {{surface, material}}});
  return model;
}

}  // namespace corvane::bake
