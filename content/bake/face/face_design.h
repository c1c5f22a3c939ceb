#pragma once

#include "bake/kit/shape.h"

#include "bake/face/skull.h"

namespace corvane::bake {

/// The opening of the left eye in the face plane. Angles run from 0 at the inner corner over the
/// upper lid to pi at the outer corner, and back along the lower lid.
struct EyeOutline {
  vec2 inner, outer;
  /// How far each lid arches away from the line between the corners.
  float upper, lower;

  /// The point at `angle`, `offset` outside the opening.
  vec2 At(float angle, float offset = 0) const;
  vec2 Centre() const;
};

/// Heights of the nose's forms over the skull, and their sizes.
struct NoseForm {
  float tipY, tipHeight;
  vec2 tipRadii;
  float wingSpread, wingHeight, bridgeHeight;

  float Relief(vec2 at) const;
};

/// The closed mouth in the face plane.
struct MouthForm {
  float y, halfWidth;
  /// How much higher the corners are than the middle.
  float smile;
  float upperLip, lowerLip;
  /// How far the lips stand out.
  float pout;

  /// The height of the line where the lips meet; level beyond the corners.
  float LineAt(float x) const;
  /// How far the upper or lower lip reaches from that line; 0 beyond the corners.
  float LipAt(float x, bool upper) const;
  float Relief(vec2 at) const;
};

/// The numbers that make one gender's face. Lengths are metres.
struct FaceDesign {
  Skull skull;
  EyeOutline eye;
  vec2 irisCentre, irisRadii;
  /// The thickness of the dark band along the upper lid.
  float liner;
  /// The length of the lashes at the outer corner.
  float lashes;
  NoseForm nose;
  MouthForm mouth;
  /// How much of the lip colour covers the skin, and how rosy the cheeks are: 0 to 1.
  float lipCover, rosiness;
};

const FaceDesign& FemaleFace();
const FaceDesign& MaleFace();

}  // namespace corvane::bake
