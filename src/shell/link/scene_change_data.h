#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/user_data.h"
#include "shell/core/user_gender.h"
#include "shell/link/procedure_id.h"

namespace corvane {

enum class TransitionType {
  TranstionNormalType = 0,
  TranstionLiveType = 1,  ///< Without the title image.
};

/// Where the editor was entered from.
enum class PinchSource { Unkonw = 0, MySpace = 1, NightClub = 2 };

struct UserInfo {
  std::string uid;
  UserGender gender = UserGender::Unkonw;
};

/// A request to change the scene. The latest one stays readable for its target procedure.
struct BaseChangeSceneData : UserData::Record {
  static constexpr int kNoScene = -1;

  BaseChangeSceneData(int nextSceneID, ProcedureId nextProcedureType)
      : NextSceneID(nextSceneID), NextProcedureType(nextProcedureType) {}

  void Report(bool success) const {
    if (changeComplete) changeComplete(success);
  }

  /// The target of the record before this one; filled in by `ChangeToScene`.
  int PreviousSceneID = 0;
  std::optional<ProcedureId> PreviousSceneType;
  int NextSceneID;  ///< A Scene row, or below 0 to unload only.
  ProcedureId NextProcedureType;
  corvane::TransitionType TransitionType = TransitionType::TranstionNormalType;
  bool IsManual = false;   ///< The transition form fills only half its bar.
  bool NeedUnLoad = true;  ///< Unload every loaded scene first.
  /// Called with true in every frame from the end of the load until the target is entered, or once
  /// with false when the change fails or another takes its place.
  std::function<void(bool success)> changeComplete;
};

struct ProcedurePinchData : BaseChangeSceneData {
  using BaseChangeSceneData::BaseChangeSceneData;

  PinchSource source = PinchSource::Unkonw;
  std::optional<std::string> vid;
  std::optional<std::string> nid;
};

struct ChangePersonalShowData : BaseChangeSceneData {
  using BaseChangeSceneData::BaseChangeSceneData;

  std::string userID;
  UserGender gender = UserGender::Unkonw;
  std::optional<std::string> countryCode;
};

struct ProcedureLiveGiftData : BaseChangeSceneData {
  using BaseChangeSceneData::BaseChangeSceneData;

  std::optional<UserInfo> giver;
  std::optional<UserInfo> anchor;
  int actionId = 0;
};

/// Unloads everything.
struct ProcedureEmptyData : BaseChangeSceneData {
  ProcedureEmptyData() : BaseChangeSceneData(kNoScene, ProcedureId::Empty) {}

  /// Runs `unloadComplete` unless it has run already.
  void Complete() {
    if (const auto completion = std::exchange(unloadComplete, nullptr)) completion();
  }

  std::function<void()> unloadComplete;
};

}  // namespace corvane
