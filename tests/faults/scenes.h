#pragma once

#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "support/flow_test.h"

namespace corvane {

/// `usual`, or `slow` under a sanitizer or an emulator, unless the environment variable is set.
inline int RunLength(const char* variable, int usual, [[maybe_unused]] int slow) {
#ifdef CORVANE_SLOW_BUILD
  usual = slow;
#endif
  const char* given = std::getenv(variable);
  return given ? ParseInt(given) : usual;
}

struct SceneCommand {
  Json message;
  std::string_view procedure;
};

/// Every scene that a host can ask for.
inline std::vector<SceneCommand> AllScenes(const devhost::User& user, const devhost::User& other) {
  return {{devhost::EditorMessage(), "ProcedurePinch"},
          {devhost::ShowMessage(other), "ProcedurePersonalShow"},
          {devhost::LiveMessage(), "ProcedureLiveBroadcast"},
          {devhost::NightClubMessage(), "ProcedurePinch"},
          {devhost::GiftSceneMessage(95071, user, other), "ProcedureLiveGift"}};
}

}  // namespace corvane
