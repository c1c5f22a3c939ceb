/*
 * Runs scene changes by way of one record kept in the procedure machine's data. A request fills in
 * a record, and BeginChange stores it and switches to the ChangeScene procedure; the record stays
 * there afterwards, which is how ShopBack knows where to return.
 */
#include "shell/link/procedure_base.h"

#include "data/tables.h"
#include "shell/core/meta_log.h"

namespace corvane {

ProcedureBase& ProcedureBase::Current() {
  auto* current = GameEntry::Procedure().CurrentAs<ProcedureBase>();
  if (!current) Fail("No procedure is running");
  return *current;
}

std::optional<ProcedureId> ProcedureBase::CurrentOrComing() {
  const std::optional<ProcedureId> current = GameEntry::Procedure().CurrentId();
  if (current != ProcedureId::ChangeScene) return current;
  const SceneData change = Current().GetSceneData();
  return change ? std::optional(change->NextProcedureType) : std::nullopt;
}

void ProcedureBase::OnEnter() {
  Listen(&ProcedureBase::OpenUIFormSuccess);
  Listen(&ProcedureBase::OpenUIFormFail);
}

void ProcedureBase::OnLeave(bool /*shuttingDown*/) {
  // Ends both ties to this visit: form events stop arriving, and callbacks wrapped by WhileCurrent
  // do nothing from here on.
  subscriptions_.clear();
  visit_.Renew();
}

ProcedureBase* ProcedureBase::GetState(ProcedureId id) const {
  return dynamic_cast<ProcedureBase*>(procedureMgr_->Find(id));
}

void ProcedureBase::ChangeToScene(const std::shared_ptr<BaseChangeSceneData>& data) {
  // Checked before the stored record is touched, so a failed request leaves the way back intact.
  if (!FindRow<DRScene>(data->NextSceneID)) {
    MetaLog::LogError(fmt::format("The Scene table has no row {}", data->NextSceneID));
    data->Report(false);
    return;
  }
  if (const SceneData previous = GetSceneData()) {
    data->PreviousSceneID = previous->NextSceneID;
    data->PreviousSceneType = previous->NextProcedureType;
  }
  BeginChange(data);
}

void ProcedureBase::ChangeToScene(int nextSceneID, ProcedureId procedureType) {
  ChangeToScene(std::make_shared<BaseChangeSceneData>(nextSceneID, procedureType));
}

void ProcedureBase::UnLoadAllLoadedScene(std::function<void()> completion,
                                         std::function<void()> interrupted) {
  const auto data = std::make_shared<ProcedureEmptyData>();
  data->unloadComplete = std::move(completion);
  // The flag is dropped because a report through changeComplete counts as an interruption here,
  // whatever its value.
  if (interrupted) data->changeComplete = [interrupted](bool) { interrupted(); };
  BeginChange(data);
}

void ProcedureBase::ShopBack() {
  const SceneData data = GetSceneData();
  if (!data || data->PreviousSceneID < 0) return UnLoadAllLoadedScene();
  ChangeToScene(data->PreviousSceneID, data->PreviousSceneType.value_or(ProcedureId::Empty));
}

void ProcedureBase::BeginChange(SceneData data) {
  const auto* current = procedureMgr_->CurrentAs<ProcedureBase>();
  // Fetched before SetSceneData overwrites it, or the owner of the unfinished change would never
  // hear that it failed. A finished change is not reported again.
  const SceneData replaced = current && current->IsChangingScene() ? GetSceneData() : nullptr;
  SetSceneData(std::move(data));
  ChangeSceneState();
  // Told last, so that a waiting host command finds the new change under way.
  if (replaced) replaced->Report(false);
}

}  // namespace corvane
