#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/face/face_design.h"
#include "bake/face/face_mesh.h"

namespace corvane::bake {

/// How far a vertex moves. One function serves all meshes of a face, so they stay joined.
using Displacement = std::function<vec3(const FaceVertex&)>;

struct FaceShape {
  std::string name;
  Displacement move;
};

/// The 52 shapes that face tracking drives, in the order of a frame's weights. Like the features,
/// they refer to `design`, which must outlive them.
std::vector<FaceShape> TrackedShapes(const FaceDesign& design);

inline constexpr int kFeatureVariants = 4;
/// "face_01" to "ear_04". None moves the forehead or the root of the lashes, because brows and
/// lashes are meshes of their own, on which the editor sets no feature.
std::vector<FaceShape> FeatureShapes(const FaceDesign& design);

/// The mirror image of a movement.
Displacement Flipped(Displacement move);

/// Moves the lids of the left eye, and what hangs on them, from the design's outline to `outline`.
vec3 MoveLids(const FaceDesign& design, const EyeOutline& outline, const FaceVertex& vertex);

/// Where a vertex lies relative to the mouth.
struct MouthPlace {
  /// -1 at the right corner and 1 at the left; more beyond.
  float across;
  /// 1 on the middle of the upper lip and above it, 0 beside the corners, -1 below.
  float side;
  /// The distance above the line of the lips; negative below.
  float above;
  /// 1 on the lips, falling to 0 just outside them; and the same, reaching to the cheeks.
  float lips, around;
};
/// All but skin and the mouth's lining lie nowhere near: their `lips` and `around` are 0.
MouthPlace PlaceAtMouth(const MouthForm& mouth, const FaceVertex& vertex);

/// 1 for the skin of the face, 0 for the back of the head and all that is not skin.
float FaceSkin(const FaceVertex& vertex);

}  // namespace corvane::bake
