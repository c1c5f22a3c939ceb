/*
 * Measures how much room a garment leaves over what is worn beneath it. The inner surface is
 * polygonised, and Clearance evaluates the distance function of the outer cloth at its vertices,
 * so the outer cloth needs no triangles.
 */
#include <gtest/gtest.h>

#include "bake/wardrobe/styles.h"

namespace corvane::bake {
namespace {

constexpr Region kFigure{{-0.56f, 0, -0.4f}, {0.56f, 1.44f, 0.4f}};
constexpr float kCell = 0.016f;

/// How far inside the garment's main cloth the points of `surface` that it covers stay, at least.
float Clearance(const Garment& garment, const Surface& surface) {
  const Piece& cloth = garment.pieces.front();
  float least = 1;
  for (const Vertex& vertex : surface.vertices) {
    // A negative cut marks the part where there is cloth, and shape is negative inside it, so a
    // value of -0.006 means 0.006 of room. If no point is covered, the result stays at 1.
    if (cloth.cut(vertex.position) < 0) least = std::min(least, -cloth.shape(vertex.position));
  }
  return least;
}

class Wardrobe : public testing::TestWithParam<Gender> {
 protected:
  template <class Visit>
  void ForEach(std::span<const Style> styles, Visit visit) {
    for (const Style& style : styles) {
      if (style.gender != GetParam()) continue;
      // The trace puts the title of the style into a failure, and with one ForEach inside another
      // both titles appear.
      SCOPED_TRACE(style.title);
      Garment garment(style.gender);
      style.tailor(garment);
      visit(garment);
    }
  }
};

TEST_P(Wardrobe, ClothStandsClearOfTheBody) {
  const Anatomy anatomy(GetParam());
  const Surface trunkAndLegs = Polygonise([&](vec3 p) { return anatomy.Hips(p); }, kFigure, kCell);
  for (const auto styles : {Tops(), Bottoms(), Dresses()}) {
    ForEach(styles,
            [&](const Garment& garment) { EXPECT_GT(Clearance(garment, trunkAndLegs), 0.004f); });
  }
}

TEST_P(Wardrobe, AnyTopGoesOverAnyBottom) {
  ForEach(Bottoms(), [&](const Garment& bottom) {
    // The pieces of a bottom are joined once, in the band from 0.78 to 1.02 up, and then held
    // against every top.
    Surface hips;
    for (const Piece& piece : bottom.pieces) {
      Append(hips, Polygonise(piece.shape, {{-0.3f, 0.78f, -0.2f}, {0.3f, 1.02f, 0.2f}}, kCell,
                              piece.cut));
    }
    ForEach(Tops(), [&](const Garment& top) { EXPECT_GT(Clearance(top, hips), 0.003f); });
  });
}

INSTANTIATE_TEST_SUITE_P(, Wardrobe, testing::ValuesIn(kGenders),
                         [](const auto& info) { return Prefix(info.param); });

}  // namespace
}  // namespace corvane::bake
