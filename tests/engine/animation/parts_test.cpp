/*
 * Dresses a figure in a hair part and checks whose bones the part's mesh follows, and how its tail
 * swings and collides. Dress builds both objects and attaches the part, after which the tail hangs
 * from the figure's own head. The cloth tests then move or scale the figure, run frames and look
 * at the tip of the tail.
 */
#include "engine/animation/parts.h"

#include "support/engine_test.h"

namespace corvane {
namespace {

/// A figure with a head, and a hair part whose tail hangs half a unit from that head.
class PartsTest : public EngineTest {
 protected:
  struct Figure {
    SceneObject& root;
    PartWearer& wearer;
    WearablePart& hair;
  };

  Figure Dress() {
    SceneObject& root =
        Build(R"({"name": "Figure", "children": [{"name": "Head", "position": [0, 1, 0]},
      {"name": "Shoulder", "position": [0, 0.5, 1], "components": {"ClothCollider": {"radius": 0.2}}}]})");
    SceneObject& hair =
        Build(R"({"name": "Hair", "components": {"SpringBones": {"roots": ["Tail"]}}, "children": [
      {"name": "Head", "children": [{"name": "Tail", "children": [{"name": "Tip", "position": [0, -0.5, 0]}]}]}]})");
    // The mesh points at the bones of the hair's own skeleton. This has to be set before Attach,
    // which redirects them to those of the figure.
    hair.Add<SkinnedMeshRenderer>().bones = {{hair.FindDescendant("Head")},
                                             {hair.FindDescendant("Tail")}};
    Figure figure{root, root.Add<PartWearer>(), hair.Add<WearablePart>()};
    figure.wearer.Attach(figure.hair);
    return figure;
  }

  /// Where the tip is, on the figure, after it has been carried sideways for a fifth of a second.
  Vec3 TipAfterAMove(float scale, int framesPerSecond) {
    const Figure figure = Dress();
    figure.root.SetLocalScale(Vec3(scale));
    // The figure moves one of its own units a second. The loop includes frame 0, where it still
    // stands at the start, and ends at 0.2 seconds for each rate: frame 12 of 60, 6 of 30 or 24 of
    // 120. The rate has to be a multiple of 5 for the end to be the same.
    for (int frame = 0; frame <= framesPerSecond / 5; ++frame) {
      figure.root.SetLocalPosition(kRight * (scale * frame / framesPerSecond));
      engine.RunFrame(1. / framesPerSecond, false);
    }
    // Dividing by the scale gives the offset in the figure's own units, so that results of
    // different scales can be compared.
    return (figure.root.FindDescendant("Tip")->WorldPosition() - figure.root.WorldPosition()) /
           scale;
  }
};

TEST_F(PartsTest, AWornPartSharesTheSkeletonAndLeavesNothingBehind) {
  const Figure figure = Dress();
  // This is a reference, so the checks after Detach see the bones as they are then.
  const auto& bones = figure.hair.Renderers()[0]->bones;
  EXPECT_EQ(bones[0].object->Path(), "Figure/Head");
  // The figure has a head, so the part's head gives way to it; it has no tail, so the part's own
  // is hung under that head.
  EXPECT_EQ(bones[1].object->Path(), "Figure/Head/Tail");

  figure.wearer.Detach(figure.hair);
  EXPECT_EQ(bones[0].object->Path(), "Hair/Head");
  EXPECT_EQ(figure.root.FindDescendant("Tail"), nullptr);
}

TEST_F(PartsTest, ClothTrailsAlikeAtEveryScaleAndFrameRate) {
  const Vec3 usual = TipAfterAMove(1, 60);
  // The figure moves to the right, so a tip that lags behind has a negative x. Without this check,
  // cloth that never moves would pass the comparisons below.
  EXPECT_LT(usual.x, -0.02f);
  EXPECT_LT(glm::distance(TipAfterAMove(0.5f, 60), usual), 1e-4f);
  EXPECT_LT(glm::distance(TipAfterAMove(1, 30), usual), 2e-3f);
  EXPECT_LT(glm::distance(TipAfterAMove(1, 120), usual), 2e-3f);
}

TEST_F(PartsTest, ClothStaysOutsideCollidersAndSurvivesScaleZero) {
  const Figure figure = Dress();
  SceneObject& shoulder = *figure.root.FindChild("Shoulder");
  // A scale of zero can't be divided by. If it left NaN in the state of the cloth, the distance
  // below would be NaN too, and the comparison would fail.
  figure.root.SetLocalScale(Vec3(0));
  Step(3);
  figure.root.SetLocalScale(Vec3(1));
  // The tip rests at (0, 0.5, 0), only 0.1 from the collider's new centre and so inside its radius
  // of 0.2. The cloth has to push it out.
  shoulder.SetLocalPosition({0, 0.5f, 0.1f});
  Step(60);
  EXPECT_GT(
      glm::distance(figure.root.FindDescendant("Tip")->WorldPosition(), shoulder.WorldPosition()),
      0.2f);
}

}  // namespace
}  // namespace corvane
