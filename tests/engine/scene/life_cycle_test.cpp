/*
 * Checks when the engine calls components and routines by letting them append words to a shared
 * list, which is then compared with the expected order. Take hands out the list and empties it, so
 * a check sees just what happened since the one before. Frames run either through the engine with
 * a chosen length or through Step, sixty of which make one second. Time scaling, deferred
 * destruction and exceptions are tested through the same frame loop.
 */
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

struct Tracer : Component {
  explicit Tracer(Trace& trace) : trace(trace) {}
  void OnWake() override { trace.push_back("wake"); }
  void OnEnable() override { trace.push_back("enable"); }
  void OnStart() override { trace.push_back("start"); }
  void OnFixedStep() override { trace.push_back("fixed"); }
  void OnFrame() override { trace.push_back("update"); }
  void OnLateFrame() override { trace.push_back("late"); }
  void OnDisable() override { trace.push_back("disable"); }
  void OnDestroy() override { trace.push_back("destroy"); }

  // Runs up to its first co_await as soon as it is started, so "first step" is recorded inside
  // StartRoutine and the rest waits for frames.
  Routine EveryMoment() {
    trace.push_back("first step");
    while (true) {
      co_await NextFrame{};
      trace.push_back("routine");
      co_await EndOfFrame{};
      trace.push_back("end of frame");
    }
  }

  Trace& trace;
};

// The order of the bases matters: bases are destroyed in reverse, so with Trace second the list
// would be gone while EngineTest still takes down its objects.
class LifeCycleTest : private Trace, public EngineTest {
 protected:
  Trace Take() { return std::exchange(trace, {}); }

  Trace& trace = *this;  // A base, so that it outlives the engine's objects.
  SceneObject& object = SceneObject::Create("Object");
};

TEST_F(LifeCycleTest, StepsRunInTheOrderOfTheFrame) {
  object.SetActive(false);
  const Ref<Tracer> tracer = object.Add<Tracer>(trace);
  // On an inactive object even OnWake waits for the activation.
  EXPECT_THAT(Take(), IsEmpty());

  object.SetActive(true);
  tracer->StartRoutine(tracer->EveryMoment());
  EXPECT_THAT(Take(), ElementsAre("wake", "enable", "first step"));

  engine.RunFrame(1. / 50, false);
  EXPECT_THAT(Take(), ElementsAre("start", "fixed", "update", "routine", "late", "end of frame"));

  tracer->StopAllRoutines();
  object.SetActive(false);
  object.SetActive(true);
  engine.RunFrame(0, false);
  // A frame of length zero runs no fixed step but still updates. "start" does not come a second
  // time, and the stopped routine stays silent.
  EXPECT_THAT(Take(), ElementsAre("disable", "enable", "update", "late"));
}

TEST_F(LifeCycleTest, DestructionIsDeferredAndEndsReferencesCallbacksAndRoutines) {
  const Ref<Tracer> tracer = SceneObject::Create("Child", &object).Add<Tracer>(trace);
  auto callback = tracer->WhileAlive(&Tracer::OnFrame);
  tracer->StartRoutine(tracer->EveryMoment());
  object.Destroy();
  // A second call before the object is gone must not destroy it twice.
  object.Destroy();
  EXPECT_TRUE(tracer);
  Step();
  EXPECT_EQ(Take().back(), "destroy");

  // The callback outlives its component and must then do nothing, whereas a call through the dead
  // reference throws.
  callback();
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_FALSE(tracer);
  EXPECT_THROW(tracer->OnFrame(), Error);
  EXPECT_EQ(Service<World>().ObjectCount(), 0u);
}

TEST_F(LifeCycleTest, FixedStepsAndWaitsFollowScaledTime) {
  Tracer& tracer = object.Add<Tracer>(trace);
  // The list is passed as a parameter because a coroutine keeps its parameters but not the
  // captures of a temporary lambda.
  tracer.StartRoutine([](Trace& trace) -> Routine {
    co_await []() -> Routine { co_await Seconds{0.5f}; }();
    trace.push_back("waited");
  }(trace));
  Service<Time>().scale = 0.5f;
  // At half speed 59 steps make 59 / 60 * 0.5 = 0.492 seconds, just short of the wait; the 60th
  // reaches 0.5.
  Step(59);
  EXPECT_EQ(std::ranges::count(trace, "waited"), 0);
  Step(1);
  EXPECT_EQ(std::ranges::count(trace, "waited"), 1);
  // Half a scaled second holds 25 fixed steps of 0.02 seconds.
  EXPECT_EQ(std::ranges::count(trace, "fixed"), 25);
  EXPECT_NEAR(Service<Time>().unscaledNow, 1, 1e-9);
}

TEST_F(LifeCycleTest, AnExceptionIsReportedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void OnFrame() override { Fail("from a step"); }
  };
  Trace reported;
  const auto subscription =
      Service<Console>().logMessage.Subscribe([&](auto text, auto, LogType type) {
        if (type == LogType::Exception) reported.emplace_back(text);
      });
  object.Add<Thrower>().StartRoutine([]() -> Routine {
    co_await []() -> Routine {
      // Puts the failure into a later frame instead of the StartRoutine call, and it has to pass
      // through the outer routine too.
      co_await NextFrame{};
      Fail("from a routine");
    }();
  }());
  object.Add<Tracer>(trace);
  Step();
  EXPECT_THAT(reported, ElementsAre("from a step", "from a routine"));
  EXPECT_EQ(TakeProblems(), reported);
  // The tracer was added after the thrower, so its "late" shows that the frame went on to the end.
  EXPECT_EQ(Take().back(), "late");
}

}  // namespace
}  // namespace corvane
