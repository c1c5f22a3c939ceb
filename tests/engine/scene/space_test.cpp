/*
 * Covers positions in the world, rays against colliders, and touches, each with numbers that can
 * be worked out by hand. The scene tests build small object trees in a running engine. The input
 * tests need no engine: they queue touches on an Input of their own and call BeginFrame to make
 * them visible.
 */
#include "engine/scene/collider.h"
#include "engine/scene/input.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using SpaceTest = EngineTest;

TEST_F(SpaceTest, WorldTransformsFollowParentsAndSurviveScaleZero) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = SceneObject::Create("Child", &parent);
  child.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(child.WorldPosition(), Vec3(0, 0, 1));

  parent.SetLocalTransform({5, 0, 0}, EulerToRotation({0, 90, 0}), Vec3(2));
  // Scaling takes (0, 0, 1) to (0, 0, 2), the quarter turn to (2, 0, 0) and the parent's position
  // to (7, 0, 0).
  EXPECT_LT(glm::distance(child.WorldPosition(), Vec3(7, 0, 0)), 1e-5f);

  parent.SetLocalScale(Vec3(0));
  // A scale of zero cannot be inverted, so no local position would give this world position; the
  // old one must stay.
  child.SetWorldPosition({1, 2, 3});
  EXPECT_EQ(child.LocalPosition(), Vec3(0, 0, 1));
}

TEST_F(SpaceTest, ARayHitsTheNearestColliderOfItsLayers) {
  // Shrunk lies closest to the origin but has no size, so no ray below may report it.
  SceneObject& root = Build(R"({"children": [
    {"name": "Far", "position": [0, 0, 9], "components": {"CapsuleCollider": {"height": 6}}},
    {"name": "Near", "position": [0, 0, 4], "layer": 9, "components": {"CapsuleCollider": {}}},
    {"name": "Shrunk", "position": [0, 0, 2], "scale": 0, "components": {"CapsuleCollider": {}}}]})");
  const auto hit = [](Ray ray, uint32_t mask) {
    const CapsuleCollider* collider = RaycastColliders(ray, mask);
    return collider ? collider->Object().name : "";
  };
  EXPECT_EQ(hit({}, kAllLayers), "Near");
  // Mask 1 has only bit 0 set, which leaves out Near on layer 9.
  EXPECT_EQ(hit({}, 1), "Far");
  // Far is 6 high around y = 0 and so reaches up to 3: a ray at 2.9 hits it and one at 3.1 passes
  // over.
  EXPECT_EQ(hit({{0, 2.9f, 0}}, kAllLayers), "Far");
  EXPECT_EQ(hit({{0, 3.1f, 0}}, kAllLayers), "");
  EXPECT_EQ(hit({{}, -kForward}, kAllLayers), "");
  root.SetActive(false);
  EXPECT_EQ(hit({}, kAllLayers), "");
}

TEST(InputTest, ATapBetweenTwoFramesIsSeenInBothPhases) {
  Input input;
  input.QueueTouch(3, TouchPhase::Began, {10, 10});
  input.QueueTouch(3, TouchPhase::Ended, {12, 10});
  // Both touches are already queued, yet this frame shows only the press. The release waits for
  // the next one, with the movement of 12 - 10 = 2.
  input.BeginFrame();
  EXPECT_TRUE(input.PointerWentDown() && input.PointerHeld() && !input.PointerWentUp());
  input.BeginFrame();
  EXPECT_TRUE(input.PointerWentUp() && !input.PointerHeld());
  EXPECT_EQ(input.PointerDelta(), Vec2(2, 0));
  input.BeginFrame();
  EXPECT_TRUE(input.Touches().empty() && !input.PointerWentUp());
}

TEST(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
  for (const bool multiTouch : {true, false}) {
    Input input;
    input.multiTouchEnabled = multiTouch;
    input.QueueTouch(0, TouchPhase::Began, {10, 10});
    input.QueueTouch(1, TouchPhase::Began, {50, 50});
    input.BeginFrame();
    EXPECT_EQ(input.Touches().size(), multiTouch ? 2u : 1u);
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
  }
}

}  // namespace
}  // namespace corvane
