#pragma once

#include "bake/face/face_design.h"
#include "bake/face/face_mesh.h"
#include "engine/gfx/image.h"

/// The pictures on a face. The chosen colours multiply them, so they are mostly white or grey.
namespace corvane::bake {

/// A rectangle of the face plane that a picture covers; the right side mirrors the left.
struct Patch {
  vec2 topLeft, bottomRight;

  vec2 Uv(const FaceVertex& vertex) const;
  vec2 At(vec2 uv) const { return glm::mix(topLeft, bottomRight, uv); }
};

inline constexpr Patch kSkinPatch{{-0.002f, 1.62f}, {0.168f, 1.36f}};
inline constexpr Patch kLipPatch{{-0.002f, 1.44f}, {0.05f, 1.395f}};

/// Irises are not mirrored: both are lit from the same side.
vec2 IrisUv(const FaceDesign& design, const FaceVertex& vertex);

Image PaintSkin(const FaceDesign& design);
Image PaintLips(const FaceDesign& design);
Image PaintIris();

inline constexpr int kMakeupVariants = 3;
/// Make-up lies over the skin, lenses over the iris; `variant` counts from 0.
Image PaintEyeMakeup(const FaceDesign& design, int variant);
Image PaintBlush(int variant);
Image PaintLens(int variant);

}  // namespace corvane::bake
