/*
 * Checks the queue that carries actions to the main thread, and the timers. Actions append a
 * letter to one string, so its content gives both the order and the number of runs. Time advances
 * by stepping frames of a sixtieth of a second.
 */
#include "shell/core/loom.h"

#include <future>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "shell/core/loom_timer.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class LoomTest : public EngineTest {
 protected:
  LoomTest() { Loom::Initialize(); }
  Loom::Action Note(char letter) {
    return [this, letter] { ran += letter; };
  }

  std::string ran;
};

TEST_F(LoomTest, RunsImmediateActionsBeforeDueOnesAndLeavesNewPostsForTheNextFrame) {
  Loom::QueueOnMainThread(Note('x'), 0.01f);
  Loom::QueueOnMainThread(Note('y'), -1);
  Loom::QueueOnMainThread([this] {
    Loom::QueueOnMainThread(Note('N'));
    Loom::QueueOnMainThread(Note('z'), -1);
  });
  Loom::QueueOnMainThread([] { Fail("broken action"); });
  Loom::QueueOnMainThread(Note('a'));
  Step();
  // "a" is immediate and runs first, then the due "x" and "y". "z" was posted by an action with a
  // negative delay and is still due in this frame, while the immediate "N" waits for the next. The
  // broken action stops none of them.
  EXPECT_EQ(ran, "axyz");
  EXPECT_THAT(TakeProblems(), ElementsAre("broken action"));
  Step();
  EXPECT_EQ(ran, "axyzN");
}

TEST_F(LoomTest, DelaysCountScaledTime) {
  Loom::QueueOnMainThread(Note('a'), 0.5f);
  Service<Time>().scale = 0;
  // A hundred frames at scale 0 add nothing to the delay; it takes 30 frames at scale 1 to reach
  // 0.5 seconds.
  Step(100);
  Service<Time>().scale = 1;
  Step(29);
  EXPECT_EQ(ran, "");
  Step();
  EXPECT_EQ(ran, "a");
}

TEST_F(LoomTest, TakesPostsFromOtherThreadsUntilItIsDisabled) {
  const Loom::Poster poster = Loom::GetPoster();
  {
    // The threads join at the end of this block, so the 4 * 500 posts are all queued before the
    // last step.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([&] {
        for (int post = 0; post < 500; ++post) poster.Post(Note('a'));
      });
    }
    Step(20);
  }
  Step();
  EXPECT_EQ(ran.size(), 2000u);

  const auto held = std::make_shared<int>();
  poster.Post([held] {});
  Loom::Current()->Object().Destroy();
  poster.Post([held] {});
  Loom::QueueOnMainThread([held] {}, 1);
  // A count of 1 proves that the pending action was dropped with the component and that later
  // posts were not kept.
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(LoomTest, RunAsyncLeavesTheMainThreadAndSurvivesFailures) {
  std::promise<std::thread::id> worker;
  Loom::RunAsync([] { Fail("dropped"); });
  Loom::RunAsync([&] { worker.set_value(std::this_thread::get_id()); });
  // Waits for the worker, so the promise is still alive when it is set; the failure before it did
  // not stop this action.
  EXPECT_NE(worker.get_future().get(), std::this_thread::get_id());
  Step();
}

TEST_F(LoomTest, TimersTickUntilStoppedOrDestroyed) {
  const LoomTimer once(Note('o'), 0.1f);
  LoomTimer stopped(Note('s'), 0.25f, true);
  std::optional<LoomTimer> destroyed(std::in_place, Note('d'), 0.5f, true);
  Step(30);
  // Half a second gives "o" at 0.1, "s" at 0.25, then "d" and "s" both at 0.5.
  EXPECT_EQ(ran, "osds");
  stopped.stop();
  // Destroying a timer ends it just as stopping does.
  destroyed.reset();
  Step(60);
  EXPECT_EQ(ran, "osds");
}

}  // namespace
}  // namespace corvane
