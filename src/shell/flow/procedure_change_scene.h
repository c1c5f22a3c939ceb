#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/link/procedure_base.h"

namespace corvane {

class TransitionForm;

/// Carries out the stored scene-change record: unloads the loaded scenes, loads the record's behind
/// the transition form, waits until the user's gender is known, and enters the record's procedure.
/// A change that fails ends in the idle procedure.
class ProcedureChangeScene : public ProcedureBase {
 public:
  void OnEnter() override;
  void OnUpdate(float seconds, float unscaledSeconds) override;
  void OnLeave(bool shuttingDown) override;
  void OpenUIFormSuccess(const FormOpened& event) override;
  bool IsChangingScene() const override { return stage_ != Stage::Done; }

 private:
  enum class Stage { Loading, Loaded, Failed, Done };

  /// False when there was nothing to unload.
  bool UnloadScenes();
  void BeginLoad();
  void LoadScene();
  void UpdateUnloadOnly();
  void UpdateLoaded();
  void EndAsFailed();
  void ShowProgress(float progress, std::string_view text = {}) const;

  void OnDependencyLoaded(const SceneDependencyLoaded& event);
  void OnLoadUpdate(const SceneLoadProgressed& event);
  void OnLoadSuccess(const SceneLoaded& event);
  void OnLoadFail(const SceneLoadFailed& event);
  void OnUnloadSuccess(const SceneUnloaded& event);
  void OnUnloadFail(const SceneUnloadFailed& event);

  std::shared_ptr<BaseChangeSceneData> baseChangeSceneData_;
  std::string scenePath_;  // Empty for a pass that only unloads.
  Stage stage_ = Stage::Done;
  Ref<TransitionForm> transitionForm_;
  std::optional<int> serialId_;
  int totalCount_ = 0;  // The scene and its dependencies; 0 until one of those is reported.
};

}  // namespace corvane
