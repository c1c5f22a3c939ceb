#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "shell/core/game_entry.h"
#include "support/flow_test.h"

namespace corvane {

/// What the tests of the personal show, the live broadcast and gifts share.
class ShowsTest : public FlowTest {
 protected:
  // The back-end's sample users.
  static constexpr const char* kWoman = "1001";
  static constexpr const char* kManWithBuff = "1002";
  static constexpr const char* kNewcomer = "1003";
  /// The api that fetches an outfit.
  static constexpr const char* kOutfit = "userConfigs";

  /// The oldest first.
  template <class Logic>
  static std::vector<Logic*> Shown() {
    std::vector<Logic*> found;
    for (EntityLogic* entity : GameEntry::Entity().ShownEntities()) {
      if (auto* match = dynamic_cast<Logic*>(entity)) found.push_back(match);
    }
    return found;
  }

  /// Holds every outfit request but the one that a change of scene itself waits for.
  void ChangeSceneHoldingOutfits(const Json& message) {
    host().Hold({kOutfit});
    Send(message);
    host().Release(AwaitHeld(kOutfit).trans);
  }

  void ReleaseRequests() {
    host().Hold({});
    while (!host().Held().empty()) host().Release(std::string(host().Held().front().trans));
  }

  /// Changes to an empty gift scene, where whatever the scene before left behind stands out. A quit
  /// would not do, since it sweeps up by itself.
  void ExpectToLeaveNothingBehind() {
    Tolerate("礼物动作id不存在");
    Send({{"messageType", "3"}, {"scene", "4"}});
    Step();
    host().Hold({});
    if (!host().Held().empty()) host().Release(std::string(host().Held().back().trans));
    StepUntil("an empty gift", [&] {
      const std::vector<Json> states = Messages(devhost::outgoing::kGiftState);
      return !states.empty() && states.back().at("giftId") == "0";
    });
    ReleaseRequests();
    Settle("ProcedureLiveGift");
    EXPECT_THAT(State().forms, testing::IsEmpty());
    EXPECT_EQ(State().entities.size(), 0u);
    sent.clear();
  }

  /// Adds a line to a data table of the pack.
  void AddRow(std::string_view table, std::string_view row) {
    const std::string path = fmt::format("Assets/Game/UpdateOnLoad/DataTables/{}.txt", table);
    ReplaceAsset(path, fmt::format("{}\n{}\n", AsText(ReadFile(options.content / path)), row));
  }

  /// The share of clearly different pixels between two fractions of the width.
  static double Difference(const Image& a, const Image& b, double from = 0, double to = 1) {
    int different = 0, all = 0;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = static_cast<int>(from * a.Width()); x < to * a.Width(); ++x, ++all) {
        const Pixel p = a.At(x, y), q = b.At(x, y);
        different += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
      }
    }
    return static_cast<double>(different) / all;
  }
};

MATCHER_P(IsAt, place, testing::PrintToString(std::vector{place.x, place.y, place.z})) {
  *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, place) < 2e-3f;
}

}  // namespace corvane
