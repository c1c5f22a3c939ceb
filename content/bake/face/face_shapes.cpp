/*
 * Provides what the movements of a face have in common: weights that tell how strongly a vertex
 * belongs to the mouth or the facial skin, the step of a lid towards another outline, and the
 * reflection of a left-side movement. The weights fade out gradually, so a movement scaled by them
 * ends without a tear.
 */
#include "bake/face/face_shapes.h"

#include "bake/face/falloff.h"

namespace corvane::bake {

Displacement Flipped(Displacement move) {
  // Reflects the vertex to the other side, asks the movement there and reflects the answer back.
  return [move = std::move(move)](const FaceVertex& vertex) {
    return move(Mirrored(vertex)) * vec3(-1, 1, 1);
  };
}

vec3 MoveLids(const FaceDesign& design, const EyeOutline& outline, const FaceVertex& vertex) {
  // The right eye gets no movement from here; its vertices have to come through Flipped.
  if (vertex.lidHold == 0 || vertex.position.x < 0) return {};
  const vec2 step = outline.At(vertex.lidAngle) - design.eye.At(vertex.lidAngle);
  return design.skull.Slide(vertex.anchor, step * vertex.lidHold);
}

MouthPlace PlaceAtMouth(const MouthForm& mouth, const FaceVertex& vertex) {
  const float across = vertex.anchor.x / mouth.halfWidth;
  const float above = vertex.anchor.y - mouth.LineAt(vertex.anchor.x);
  // Elliptic coordinates with the corners as foci are smooth everywhere but across the lips' line.
  const float height = above / mouth.halfWidth;
  // On the line's middle both distances are 1 and the cosine is 0, so `side` is 1 or -1; at the
  // left corner they are 2 and 0, the cosine is 1 and `side` is 0.
  const float cosine = (std::hypot(across + 1, height) - std::hypot(across - 1, height)) / 2;
  const float side = std::copysign(Power(1 - cosine * cosine, 0.5f), above);
  const float distance = std::hypot(std::max(std::abs(across) - 1, 0.0f) * mouth.halfWidth, above);
  const float soft = vertex.tissue == Tissue::Cavity ? 1 : FaceSkin(vertex);
  return {across, side, above, soft * Ramp(0.028f, 0.005f, distance),
          soft * Ramp(above > 0 ? 0.048f : 0.056f, 0, distance)};
}

float FaceSkin(const FaceVertex& vertex) {
  return vertex.tissue == Tissue::Skin ? Ramp(0.03f, 0.11f, vertex.position.z) : 0;
}

}  // namespace corvane::bake
