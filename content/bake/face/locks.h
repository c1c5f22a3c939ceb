#pragma once

#include <functional>
#include <vector>

#include "bake/kit/model.h"

/// Hair is described as smooth sheets, which are then cut into overlapping, tapered locks.
namespace corvane::bake {

/// A place round the skull.
struct Knot {
  /// Degrees from the face towards the figure's left, and down from the top.
  float around, down;
  /// Metres off the skull, and then straight down.
  float lift, fall = 0;
};

vec3 Place(const Knot& knot);

/// The way a strand takes, from root to tip.
using Guide = std::vector<Knot>;

struct SheetPoint {
  vec3 position;
  /// The unit direction in which the hair has its thickness.
  vec3 out;
};

/// `across` the sheet and `along` its strands, both from 0 to 1 and a little beyond.
using Sheet = std::function<SheetPoint(float across, float along)>;

/// The sheet through two or more guides, which have equally many knots.
Sheet Combed(std::vector<Guide> guides);

/// `guides`, which end at the middle of the head, followed by their mirror images.
std::vector<Guide> BothSides(std::vector<Guide> guides);

/// A bundle round a path of (x, y, z, radius), twisted by `turns` over its length.
Sheet Bundled(std::vector<vec4> path, float turns);

Sheet Mirrored(Sheet sheet);

/// `sheet` with `count` waves of `height` along its lower part.
Sheet Waved(Sheet sheet, float count, float height);

/// How a sheet is cut.
struct Cut {
  int locks = 1;

  float thickness = 0.011f;
  /// The share of its length over which a lock narrows to its tip.
  float taper = 0.4f;
  /// How much shorter than the sheet a lock may be, as a share of the length.
  float ragged = 0.08f;
  /// How far tips stray sideways, in widths of a lock.
  float stray = 0.25f;
  /// The number of spring chains across the sheet, and where along it they begin.
  int chains = 0;
  float swingFrom = 0.5f;
  /// Set for tails and buns: they stand off the head below the rim of any hat.
  bool belowHats = false;
};

/// The locks of `sheet`, with rows of vertices `spacing` apart where they run straight and closer
/// in bends. Its spring chains are added to `model`.
Surface CutLocks(const Sheet& sheet, const Cut& cut, float spacing, Model& model);

}  // namespace corvane::bake
