#include "shell/flow/resource_steps.h"

#include <string>

#include "shell/core/meta_log.h"

namespace corvane {

void ResourceStep::OnEnter() {
  ProcedureBase::OnEnter();
  next_.reset();
  Begin();
}

void ResourceStep::OnUpdate(float, float) {
  if (next_) ChangeProcedureState(*next_);
}

void ProcedureInitResources::Begin() {
  GameEntry::Resource().InitPackage();
  ContinueWith(ProcedureId::Preload);
}

void ProcedureUpdateVersion::Begin() {
  using namespace HandOver;
  const auto take = [](std::string_view name) {
    return GameEntry::Procedure().TakeData<int>(name).value_or(0);
  };
  GameEntry::Resource().Updater().UpdateVersionList(
      {take(kListLength), take(kListHashCode), take(kListCompressedLength),
       take(kListCompressedHashCode)},
      WhileCurrent([this](const std::optional<std::string>& error) {
        if (error) return MetaLog::LogError("Update version list failure: " + *error);
        ContinueWith(ProcedureId::CheckResources);
      }));
}

void ProcedureCheckResources::Begin() {
  ResourceManager& resources = GameEntry::Resource();
  const ResourceCheck check = resources.Updater().CheckResources();
  // An outdated SDK was given no address to download from, and keeps what it has.
  const bool canUpdate =
      resources.Mode() == ResourceMode::Updatable && !resources.Updater().updatePrefix.empty();
  if (check.updateCount == 0 || !canUpdate) return ContinueWith(ProcedureId::Preload);
  SetData(HandOver::kUpdateCount, check.updateCount);
  SetData(HandOver::kUpdateLength, check.totalCompressedLength);
  ContinueWith(ProcedureId::UpdateResources);
}

}  // namespace corvane
