#pragma once

#include "bake/face/face_design.h"
#include "bake/face/face_mesh.h"

/// The pieces of a face at rest, each with both its sides and its normals.
namespace corvane::bake {

/// The skin of the head, open at the eyes and between the lips.
FaceMesh SculptSkin(const FaceDesign& design);
/// The skin's triangles under the lips, to be drawn again in the lip colour.
FaceMesh CopyLips(const FaceDesign& design, const FaceMesh& skin);

/// Where the left ear grows from the skull.
inline constexpr vec3 kEarRoot{0.156f, 1.490f, 0.012f};
FaceMesh SculptEars();

FaceMesh SculptIrises(const FaceDesign& design);
/// The whites, the catchlights and the dark band of each upper lid.
FaceMesh SculptEyes(const FaceDesign& design);
/// The lid's angle where the lashes grow. Every eye variant leaves this point in place.
inline constexpr float kLashAngle = 2.68f;
FaceMesh SculptLashes(const FaceDesign& design);

/// The hollow of the mouth, the teeth and the tongue.
FaceMesh SculptMouth(const FaceDesign& design);

/// The left brow's middle line and thickness.
struct BrowForm {
  vec2 head, peak, tail;
  float headWidth, tailWidth;
};
FaceMesh SculptBrows(const FaceDesign& design, const BrowForm& form);

}  // namespace corvane::bake
