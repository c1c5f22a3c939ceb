#include "shell/flow/procedure_change_scene.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "data/asset_utility.h"
#include "data/tables.h"
#include "shell/core/loom.h"
#include "shell/core/meta_log.h"
#include "shell/core/user_account.h"
#include "ui/meta_common_ui.h"
#include "ui/transition_form.h"
#include "ui/ui_extension.h"

namespace corvane {
namespace {

constexpr float kRetrySeconds = 0.1f;

// Asked, not counted: the unloads of a change that this one replaced may still be under way.
bool AnySceneIsUnloading() {
  const SceneManager& scenes = GameEntry::Scene();
  return std::ranges::any_of(scenes.LoadedScenes(),
                             [&](const std::string& path) { return scenes.IsUnloading(path); });
}

bool GenderIsKnown() { return SignedInUser().gender() != UserGender::Unkonw; }

}  // namespace

void ProcedureChangeScene::OnEnter() {
  ProcedureBase::OnEnter();
  Listen(&ProcedureChangeScene::OnDependencyLoaded);
  Listen(&ProcedureChangeScene::OnLoadUpdate);
  Listen(&ProcedureChangeScene::OnLoadSuccess);
  Listen(&ProcedureChangeScene::OnLoadFail);
  Listen(&ProcedureChangeScene::OnUnloadSuccess);
  Listen(&ProcedureChangeScene::OnUnloadFail);
  if (!GetSceneData()) SetSceneData(std::make_shared<ProcedureEmptyData>());
  baseChangeSceneData_ = GetSceneData();
  stage_ = Stage::Loading;
  totalCount_ = 0;

  const auto unloadOnly = GetSceneData<ProcedureEmptyData>();
  if (!unloadOnly) {
    serialId_ =
        UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::TransitionForm, baseChangeSceneData_);
  }
  if (baseChangeSceneData_->NeedUnLoad && !UnloadScenes() && unloadOnly) {
    stage_ = Stage::Done;
    return unloadOnly->Complete();
  }
  if (baseChangeSceneData_->NextSceneID >= 0) BeginLoad();
}

bool ProcedureChangeScene::UnloadScenes() {
  SceneManager& scenes = GameEntry::Scene();
  const std::vector<std::string> loaded = scenes.LoadedScenes();
  for (const std::string& path : loaded) {
    if (!scenes.IsUnloading(path)) scenes.Unload(path, this);
  }
  return !loaded.empty();
}

void ProcedureChangeScene::BeginLoad() {
  GameEntry::Base().SetGameSpeed(1);
  const DRScene* row = FindRow<DRScene>(baseChangeSceneData_->NextSceneID);
  if (!row) {
    stage_ = Stage::Failed;
    return MetaLog::LogError(
        fmt::format("The Scene table has no row {}", baseChangeSceneData_->NextSceneID));
  }
  scenePath_ = AssetUtility::GetSceneAsset(row->AssetName, row->UpdateType);
  LoadScene();
}

void ProcedureChangeScene::LoadScene() {
  if (GameEntry::Scene().IsUnloading(scenePath_)) {
    Loom::QueueOnMainThread(WhileCurrent([this] { LoadScene(); }), kRetrySeconds);
  } else {
    GameEntry::Scene().Load(scenePath_, this);
  }
}

void ProcedureChangeScene::OnUpdate(float, float) {
  if (AnySceneIsUnloading()) return;
  if (baseChangeSceneData_->NextSceneID < 0) {
    UpdateUnloadOnly();
  } else if (stage_ == Stage::Failed) {
    EndAsFailed();
  } else if (stage_ != Stage::Loading) {
    UpdateLoaded();
  }
}

void ProcedureChangeScene::UpdateUnloadOnly() {
  // With no outfit request outstanding, nothing would ever make the gender known.
  if (GenderIsKnown() || !SignedInUser().IsRefreshing()) {
    ChangeProcedureState(baseChangeSceneData_->NextProcedureType);
  }
}

void ProcedureChangeScene::UpdateLoaded() {
  const std::shared_ptr<BaseChangeSceneData> data = baseChangeSceneData_;
  stage_ = Stage::Done;
  data->Report(true);
  // The report may have let a waiting host command begin a change of its own.
  if (data != baseChangeSceneData_) return;
  if (GenderIsKnown() || data->NextProcedureType == ProcedureId::Login) {
    ChangeProcedureState(data->NextProcedureType);
  }
}

void ProcedureChangeScene::EndAsFailed() {
  // Still changing during the report, so that a waiting host command starts from the idle state.
  baseChangeSceneData_->Report(false);
  SetSceneData(std::make_shared<ProcedureEmptyData>());
  ChangeProcedureState(ProcedureId::Empty);
}

void ProcedureChangeScene::OnLeave(bool shuttingDown) {
  ProcedureBase::OnLeave(shuttingDown);
  if (GameEntry::Scene().IsLoading(scenePath_)) GameEntry::Scene().Unload(scenePath_, this);
  scenePath_.clear();
  baseChangeSceneData_.reset();
  transitionForm_ = nullptr;
  MetaCommon::safeCloseFormByID(std::exchange(serialId_, std::nullopt), true);
}

void ProcedureChangeScene::OpenUIFormSuccess(const FormOpened& event) {
  if (event.form.SerialId() == serialId_)
    transitionForm_ = dynamic_cast<TransitionForm*>(&event.form);
}

void ProcedureChangeScene::ShowProgress(float progress, std::string_view text) const {
  if (transitionForm_) transitionForm_->Progress(progress, text);
}

void ProcedureChangeScene::OnDependencyLoaded(const SceneDependencyLoaded& event) {
  if (event.assetPath != scenePath_ || !transitionForm_) return;
  totalCount_ = event.totalCount + 1;
  const double progress = std::nearbyint(1000. * event.loadedCount / totalCount_) / 1000;
  ShowProgress(static_cast<float>(progress),
               fmt::format("loaded dependency asset ({}/{})", event.loadedCount, totalCount_));
}

void ProcedureChangeScene::OnLoadUpdate(const SceneLoadProgressed& event) {
  if (event.assetPath != scenePath_) return;
  const auto total = static_cast<float>(std::max(totalCount_, 1));
  ShowProgress((total - 1 + event.progress) / total);
}

void ProcedureChangeScene::OnLoadSuccess(const SceneLoaded& event) {
  if (event.assetPath != scenePath_) return;
  stage_ = Stage::Loaded;
  // Or the cache would pile up every scene's avatars. One gift after another keeps its own.
  if (baseChangeSceneData_->PreviousSceneID != baseChangeSceneData_->NextSceneID) {
    GameEntry::Resource().UnloadUnusedAssets();
  }
  ShowProgress(1, totalCount_ != 0 ? "loading scence" : "");
  MetaLog::Log("Scene OnLoadSuccess " + event.assetPath);
}

void ProcedureChangeScene::OnLoadFail(const SceneLoadFailed& event) {
  if (event.assetPath != scenePath_) return;
  stage_ = Stage::Failed;
  MetaLog::LogError("Scene OnLoadFail " + event.errorMessage);
}

void ProcedureChangeScene::OnUnloadSuccess(const SceneUnloaded& event) {
  if (event.userData.Is(this)) MetaLog::Log("Scene OnUnLoadSceneSuccess " + event.assetPath);
}

void ProcedureChangeScene::OnUnloadFail(const SceneUnloadFailed& event) {
  if (event.userData.Is(this)) MetaLog::Log("Scene OnUnLoadSceneFailed " + event.errorMessage);
}

}  // namespace corvane
