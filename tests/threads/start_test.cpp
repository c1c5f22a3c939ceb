// Two hosts that start a module at the same moment.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <latch>
#include <memory>
#include <string>
#include <thread>

#include "corvane/corvane.h"
#include "support/paths.h"
#include "support/silent_bridge.h"

namespace corvane {
namespace {

TEST(HostThreads, OfTwoStartsAtOnceExactlyOneRunsAndTheOtherSaysWhy) {
  const TempFolder data;
  // The two starts meet inside the check only now and then.
  for (int round = 0; round < 500; ++round) {
    std::array<std::string, 2> errors;
    std::array<bool, 2> started{};
    std::latch ready(2), tried(2);
    {
      std::array<std::jthread, 2> starters;
      for (size_t which = 0; which < starters.size(); ++which) {
        starters[which] = std::jthread([&, which] {
          SilentBridge host;
          ready.arrive_and_wait();
          const auto module = api::Module::Start(
              {.contentFolder = ContentFolder(), .dataFolder = data.Path()}, host, errors[which]);
          started[which] = module != nullptr;
          // A module belongs to its thread, so the winner stops it here, once the other has tried.
          tried.arrive_and_wait();
        });
      }
    }
    ASSERT_NE(started[0], started[1]) << "round " << round;
    EXPECT_THAT(errors[started[0] ? 1 : 0], testing::HasSubstr("already running"));
    EXPECT_EQ(errors[started[0] ? 0 : 1], "");
  }
}

}  // namespace
}  // namespace corvane
