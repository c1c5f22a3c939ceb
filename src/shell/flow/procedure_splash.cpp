#include "shell/flow/procedure_splash.h"

#include <filesystem>

#include "engine/core/log.h"
#include "shell/core/builtin_data_component.h"
#include "shell/core/meta_log.h"
#include "shell/flow/package_take_over.h"
#include "shell/link/native_handle_component.h"

namespace corvane {
namespace {

// The console does not raise its event for the lines written here.
void OnReceiveLogMessage(std::string_view condition, std::string_view stackTrace, LogType type) {
  if (type != LogType::Error && type != LogType::Exception) return;
  MetaLog::LogError(condition);
  MetaLog::LogError(stackTrace);
  GameEntry::NativeHandle().ReportExceptionToNative(condition, stackTrace);
}

/// Removes the folder that the first version left behind.
void FixV1Bug() {
  std::error_code ignored;
  std::filesystem::remove_all(GameEntry::PersistentDataPath() / "CorvaneEngine", ignored);
}

}  // namespace

void ProcedureSplash::OnEnter() {
  ProcedureBase::OnEnter();
  errorHook_ = Service<Console>().logMessage.Subscribe(OnReceiveLogMessage);
  const ResourceMode mode = GameEntry::Resource().Mode();
  if (mode == ResourceMode::Editor || mode == ResourceMode::Package) {
    ChangeProcedureState(mode == ResourceMode::Editor ? ProcedureId::Preload
                                                      : ProcedureId::InitResources);
    GameEntry::BuiltinData().ColoseTransitionForm();
  } else {
    GameEntry::BuiltinData().ShowTransitionForm();
    GameEntry::NativeHandle().GetPackageInfo();
  }
  FixV1Bug();
}

void ProcedureSplash::OnUpdate(float, float) {
  if (packageLoadComplete_ && GameEntry::Resource().Mode() == ResourceMode::Updatable) {
    ChangeProcedureState(ProcedureId::CheckVersion);
  }
}

void ProcedureSplash::updatePackageStatus(bool isLoading, float progress, std::string_view path,
                                          bool forceLoad) {
  if (isLoading && !forceLoad) return GameEntry::BuiltinData().ShowProgress(progress);
  if (!isLoading) movePackageIfNeeded(path, GameEntry::Resource().ReadWriteFolder());
  packageLoadComplete_ = true;
}

}  // namespace corvane
