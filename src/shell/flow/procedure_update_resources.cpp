#include "shell/flow/procedure_update_resources.h"

#include <algorithm>

#include "shell/core/builtin_data_component.h"
#include "shell/core/meta_log.h"

namespace corvane {

void ProcedureUpdateResources::Begin() {
  ProcedureMachine& machine = GameEntry::Procedure();
  const int count = machine.TakeData<int>(HandOver::kUpdateCount).value_or(0);
  updateTotalCompressedLength_ = machine.TakeData<int64_t>(HandOver::kUpdateLength).value_or(0);
  updateLengthData_.clear();
  MetaLog::Log(fmt::format("Updating {} resources, {} bytes", count, updateTotalCompressedLength_),
               LogType::Log, false);
  Listen(&ProcedureUpdateResources::OnResourceStart);
  Listen(&ProcedureUpdateResources::OnResourceChanged);
  Listen(&ProcedureUpdateResources::OnResourceSuccess);
  Listen(&ProcedureUpdateResources::OnResourceFailure);
  GameEntry::Resource().Updater().UpdateResources(
      WhileCurrent([this](UpdateResult result) { OnComplete(result); }));
}

void ProcedureUpdateResources::OnResourceStart(const ResourceUpdateStarted& event) {
  if (!updateLengthData_.try_emplace(event.name, 0).second) SetLength(event.name, 0);
}

void ProcedureUpdateResources::OnResourceChanged(const ResourceUpdateProgressed& event) {
  SetLength(event.name, event.currentLength);
}

void ProcedureUpdateResources::OnResourceSuccess(const ResourceUpdateSucceeded& event) {
  SetLength(event.name, event.compressedLength);
}

void ProcedureUpdateResources::OnResourceFailure(const ResourceUpdateFailed& event) {
  if (event.retryCount < event.totalRetryCount) {
    updateLengthData_.erase(event.name);
    return RefreshProgress();
  }
  MetaLog::LogError(fmt::format(
      "Update resource '{}' failure from '{}' with error message '{}', retry count '{}'.",
      event.name, event.url, event.errorMessage, event.retryCount));
}

void ProcedureUpdateResources::OnComplete(UpdateResult result) {
  // On a full disk the version installed before is still whole, so start-up goes on with that.
  if (result != UpdateResult::DownloadFailed) ContinueWith(ProcedureId::Preload);
}

void ProcedureUpdateResources::SetLength(const std::string& name, int length) {
  const auto entry = updateLengthData_.find(name);
  if (entry == updateLengthData_.end()) return;
  entry->second = length;
  RefreshProgress();
}

void ProcedureUpdateResources::RefreshProgress() const {
  double received = 0;
  for (const auto& [name, length] : updateLengthData_) received += length;
  const double total = std::max(static_cast<double>(updateTotalCompressedLength_), 1.);
  GameEntry::BuiltinData().ShowProgress(static_cast<float>(received / total),
                                        "Updating resources...");
}

}  // namespace corvane
