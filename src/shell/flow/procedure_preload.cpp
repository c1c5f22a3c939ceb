#include "shell/flow/procedure_preload.h"

#include "data/asset_utility.h"
#include "data/data_table_extension.h"
#include "shell/core/builtin_data_component.h"
#include "shell/core/const.h"
#include "shell/core/meta_log.h"
#include "shell/link/native_handle_component.h"

namespace corvane {

void ProcedurePreload::OnEnter() {
  ProcedureBase::OnEnter();
  Listen(&ProcedurePreload::OnLoaded<DataTableLoaded>);
  Listen(&ProcedurePreload::OnLoaded<DictionaryLoaded>);
  Listen(&ProcedurePreload::OnFailed<DataTableLoadFailed>);
  Listen(&ProcedurePreload::OnFailed<DictionaryLoadFailed>);

  const std::string dictionary = AssetUtility::GetDictionaryAsset(false);
  awaited_ = {dictionary};
  for (const std::string_view name : DataTableNames) {
    const std::string table = AssetUtility::GetDataTableAsset(name, false);
    awaited_.insert(table);
    DataTableExtension::LoadDataTable(GameEntry::DataTable(), name, table, this);
  }
  GameEntry::Localization().LoadDictionary(dictionary, this);
}

template <class Event>
void ProcedurePreload::OnLoaded(const Event& event) {
  if (event.userData.Is(this)) awaited_.erase(event.assetPath);
}

template <class Event>
void ProcedurePreload::OnFailed(const Event& event) {
  if (event.userData.Is(this)) MetaLog::LogError("Preload failure: " + event.errorMessage);
}

void ProcedurePreload::OnUpdate(float, float) {
  if (!awaited_.empty()) return;
  GameEntry::NativeHandle().OnGameReady();
  const bool stillCurrent = GameEntry::Procedure().Current() == this;
  if (stillCurrent && Service<Configuration>().developerEntry) {
    ChangeProcedureState(ProcedureId::Main);
  }
}

void ProcedurePreload::OnLeave(bool shuttingDown) {
  ProcedureBase::OnLeave(shuttingDown);
  GameEntry::BuiltinData().ColoseTransitionForm();
}

}  // namespace corvane
