#pragma once

#include "bake/figure/loft.h"
#include "bake/kit/catalogue.h"
#include "bake/kit/skeleton.h"
#include "bake/kit/surface.h"

namespace corvane::bake {

/// Distances from the shoulder, down the arm.
inline constexpr float kElbow = 0.222f;
inline constexpr float kWrist = 0.42f;

/// `p` as seen from the nearer shoulder: down the arm, out of the back of the hand, forwards.
vec3 FromShoulder(vec3 p);

/// The distance beyond the plane that runs up between the trunk and the nearer arm.
float PastArmpit(vec3 p);

/// How widely arms and sleeves blend into the trunk: most on top, least in the armpit.
float ShoulderFillet(vec3 p);

/// One gender's body below the head, as distance fields. Each covers both sides.
class Anatomy {
 public:
  explicit Anatomy(Gender gender);

  bool Female() const { return female_; }

  float Body(vec3 p) const;
  /// Shoulders to hips with the neck, running on downwards. `drape`, from 0 to 1, lets it hang
  /// straight from the chest as cloth would.
  float Trunk(vec3 p, float drape) const;
  /// The trunk joined to the legs, without feet.
  float Hips(vec3 p) const;
  /// Without the hand.
  float Arm(vec3 p) const;
  float Leg(vec3 p) const;
  float Foot(vec3 p) const;

  /// The skin weights of any point on or near the body. Clothes take theirs from the same
  /// function, so layers move as one and do not cut through each other.
  Skin Weights(vec3 p) const;
  /// As `Weights`, without the arms; the legs share the middle over `spread` to each side.
  Skin TrunkWeights(vec3 p, float spread) const;

 private:
  float Hand(vec3 p) const;

  bool female_;
  Loft trunk_;
  Loft draped_;
  Loft leg_;
  std::vector<vec2> armRadii_;
};

/// A warp for `Simplify` that ripples limbs, most at their joints, so that they keep triangles
/// to bend with.
vec3 KeepSupple(vec3 p);

}  // namespace corvane::bake
