/*
 * Plays emitters built from JSON and checks how many particles live, how long an effect counts as
 * playing, and where and in which colour the particles are drawn. Time passes only through Step()
 * or RunFrame(), so counts and positions follow from the rates, lifetimes and speeds given in the
 * JSON.
 */
#include "engine/gfx/particle_emitter.h"
#include "engine/gfx/stage.h"

namespace corvane {
namespace {

class Particles : public StageTest {
 protected:
  // The argument is the inside of a JSON object, without its braces.
  ParticleEmitter& Emitter(std::string_view fields) {
    return Build(fmt::format(R"({{"components": {{"ParticleEmitter": {{{}}}}}}})", fields))
        .Require<ParticleEmitter>();
  }
};

TEST_F(Particles, AnEffectPlaysAndStopsAsOne) {
  SceneObject& effect = Build(R"({
    "components": {"ParticleEmitter": {"bursts": [{"count": 5}], "duration": 0.1, "lifetime": 0.2}},
    "children": [{"components": {"ParticleEmitter": {"rate": 20, "duration": 0.5, "lifetime": 1}}}]})");
  auto& root = effect.Require<ParticleEmitter>();
  const auto& child = effect.Children()[0]->Require<ParticleEmitter>();
  Step();
  EXPECT_FALSE(root.IsPlaying());

  root.Play();
  Step();
  EXPECT_EQ(root.Count(), 5);
  Step(45);
  EXPECT_EQ(root.Count(), 0);
  // A rate of 20 over 0.5 seconds gives 10 particles, which live on while the root's burst has
  // died after 0.2 seconds. The root still counts as playing because its child has particles.
  EXPECT_EQ(child.Count(), 10);
  EXPECT_TRUE(root.IsPlaying());
  Step(45);
  EXPECT_FALSE(root.IsPlaying());

  root.Play();
  Step(7);
  root.Stop();
  Step(20);
  // Stop() ends the emission but lets living particles finish, so the count neither grows nor
  // falls.
  EXPECT_EQ(child.Count(), 3);
  root.StopAndClear();
  EXPECT_FALSE(root.IsPlaying());
}

TEST_F(Particles, LookTheSameAtAnyFrameRate) {
  ParticleEmitter& fountain = Emitter(R"("rate": 37, "loop": true, "duration": 0.3, "speed": [3, 6],
      "bursts": [{"time": 0.1, "count": 4}], "spread": 40, "gravity": [0, -6, 0], "drag": 1, "size": 0.4,
      "spin": [-90, 90], "lifetime": [0.5, 2], "sizeOverLife": [1, 2, 0])");
  std::vector<Image> shots;
  for (const int frames : {4, 64}) {
    fountain.StopAndClear();
    fountain.Play();
    // Both runs cover 0.875 seconds, and both frame lengths are exact in binary. A long frame of
    // 0.21875 seconds can hold the end of a 0.3 second loop and the burst after it, so particles
    // must be born at their own times within the frame.
    for (int i = 0; i < frames; ++i) engine.RunFrame(0.875 / frames, false);
    shots.push_back(Shot());
  }
  KeepPicture(shots[0], "fountain");
  EXPECT_GT(CountDrawn(shots[0]), 200);
  EXPECT_TRUE(shots[0] == shots[1]);
  EXPECT_EQ(Service<Graphics>().Stats().drawCalls, 1);
}

TEST_F(Particles, ScaleWithTheirObjectAndFollowItUnlessLeftInTheWorld) {
  for (const bool world : {false, true}) {
    ParticleEmitter& spark =
        Emitter(fmt::format(R"("playOnWake": true, "bursts": [{{"count": 1}}], "speed": 8,
        "size": 2, "lifetime": 2, "colorOverLife": ["#FF0000", "#0000FF"], "space": "{}")",
                            world ? "world" : "local"));
    spark.Object().SetLocalScale(Vec3(0.5f));
    Step(30);
    spark.Object().SetLocalPosition({3, 0, 0});
    const Image shot = Shot();
    // After half a second, the spark has risen 8 * 0.5 * 0.5 = 2 units, the last factor being the
    // scale. A quarter of its life is over, so its colour is three quarters red. In world space it
    // stays at x = 0 when the object moves.
    EXPECT_THAT(At(shot, world ? 0 : 3, 2), IsAbout(Pixel{191, 0, 64, 255}));
    EXPECT_EQ(CountDrawn(shot), 10 * 10);
    spark.Object().Destroy();
  }
}

}  // namespace
}  // namespace corvane
