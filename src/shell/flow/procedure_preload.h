#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "shell/link/procedure_base.h"

namespace corvane {

/// Loads the tables and the dictionary. Once all are in, it reports readiness in every frame until
/// the host's first scene change; after a failure the module never becomes ready.
class ProcedurePreload : public ProcedureBase {
 public:
  static constexpr std::array<std::string_view, 11> DataTableNames = {
      "Entity", "Character", "Scene",           "CharacterDec",      "DecColor", "UIForm",
      "Pose",   "GiftPose",  "CharacterEffect", "GiftPoseEffectCfg", "County"};

  void OnEnter() override;
  void OnUpdate(float seconds, float unscaledSeconds) override;
  void OnLeave(bool shuttingDown) override;

 private:
  template <class Event>
  void OnLoaded(const Event& event);
  template <class Event>
  void OnFailed(const Event& event);

  std::set<std::string> awaited_;  // Asset paths.
};

}  // namespace corvane
