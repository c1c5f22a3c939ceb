#pragma once

// A garment is sewn from pieces. Each is the surface of a smooth solid, trimmed by a cut and given
// a rounded edge; colours are functions of position, baked into one texture.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bake/figure/anatomy.h"
#include "bake/kit/model.h"

namespace corvane::bake {

/// The sRGB colour at a point of the rest pose.
using Paint = std::function<vec3(vec3)>;

struct Piece {
  Field shape;
  /// Negative where the piece is. Without one the whole solid is kept, as for a button.
  Field cut{};
  Paint paint;
  /// How deep the cut edge turns in; 0 where another piece hides it.
  float thickness = 0.005f;
  /// The colour of a seam along the edge.
  std::optional<vec3> stitch{};
  /// The mesher's cell: smaller than the piece's finest feature.
  float cell = 0.003f;
  /// Above 1, it keeps more triangles than its size would earn it.
  float emphasis = 1;
};

struct Garment {
  explicit Garment(Gender gender) : body(gender) {}
  /// Pieces refer to `body`.
  Garment(const Garment&) = delete;

  void Add(Piece piece) { pieces.push_back(std::move(piece)); }

  Anatomy body;
  std::vector<Piece> pieces;
  /// Set when the garment hangs round both legs, down to this height: it then swings.
  std::optional<float> skirtHem;
  /// From 0 for wool to 1 for patent leather.
  float gloss = 0;
};

/// Meshes, paints and skins a garment for `slot`. Shoes are given as the left one.
Model Sew(const Garment& garment, Slot slot, const std::string& name);

}  // namespace corvane::bake
