#pragma once

namespace corvane {

/// Names a procedure without its class, which may lie on a higher floor.
enum class ProcedureId : int {
  Launch,
  Splash,
  InitResources,
  CheckVersion,
  UpdateVersion,
  VerifyResources,
  CheckResources,
  UpdateResources,
  Preload,
  ChangeScene,
  Empty,
  Main,
  Pinch,
  PersonalShow,
  LiveBroadcast,
  LiveGift,
  Login,
};

}  // namespace corvane
