#include <malloc.h>

#include <algorithm>

#include "faults/scenes.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace corvane {
namespace {

int64_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  const auto heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

class Endurance : public FlowTest {
 protected:
  /// Calls `look` in every scene.
  void Tour(const std::function<void()>& look) {
    for (const SceneCommand& scene : AllScenes(SampleUser("1001"), SampleUser("1002"))) {
      SCOPED_TRACE(scene.procedure);
      Enter(scene.message, scene.procedure);
      look();
    }
    SCOPED_TRACE("the login");
    backend().ExpireToken();
    Enter(devhost::LiveMessage(), "ProcedureLogin");
    look();
    Send(devhost::UserMessage(SampleUser("1001"), 3, countryCode));
  }
};

// CORVANE_ROUNDS sets the number of rounds.
TEST_F(Endurance, RoundsThroughAllScenesLeaveNothingBehind) {
  // The host keeps the callback of every request, so that it may answer one again; that and the
  // allocator's caches come and go.
  constexpr int64_t kHostBytesPerRequest = 500, kNoiseBytes = 200'000;
  const int rounds = RunLength("CORVANE_ROUNDS", 40, 8);
  int64_t requests = 0;
  const auto playRound = [&](bool draw) {
    Tour([&] { Step(1, draw); });
    Send(devhost::QuitMessage());
    StepSeconds(1, false);
    requests += std::ranges::count(sent, Sent::Kind::Request, &Sent::kind);
    sent.clear();
    console.clear();
    return State().stats;
  };
  playRound(true);
  const api::Snapshot::Stats second = playRound(true);
  // The heap is weighed between rounds that draw nothing: the driver compiles and caches shaders on
  // threads of its own, which holds up to a megabyte at moments that we cannot tell.
  playRound(false);
  const int64_t bytes = HeapBytes();
  const int64_t requestsBefore = requests;
  for (int round = 4; round < rounds; ++round) playRound(false);
  const int64_t growth = HeapBytes() - bytes;
  const int64_t hostBytes = kHostBytesPerRequest * (requests - requestsBefore);
  const api::Snapshot::Stats last = playRound(true);

  EXPECT_EQ(last.objects, second.objects);
  EXPECT_EQ(last.textures, second.textures);
  EXPECT_LT(growth, kNoiseBytes + hostBytes) << (requests - requestsBefore) << " requests";
}

TEST_F(Endurance, EveryScenesPictureSurvivesAPauseThatLosesTheContext) {
  Tour([&] {
    const Image before = Screenshot();
    host().module().SetPaused(true);
    host().module().ContextReplaced();
    host().module().SetPaused(false);
    EXPECT_TRUE(Screenshot() == before);
  });
}

}  // namespace
}  // namespace corvane
