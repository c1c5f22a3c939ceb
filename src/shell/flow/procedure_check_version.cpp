#include "shell/flow/procedure_check_version.h"

#include <utility>

#include "engine/core/text.h"
#include "shell/core/builtin_data_component.h"
#include "shell/core/meta_log.h"
#include "shell/link/native_handle_component.h"
#include "shell/link/web_service.h"

namespace corvane {

void ProcedureCheckVersion::Begin() {
  requestId_ = 0;
  GameEntry::NativeHandle().needsReloadResource = false;
  Listen(&ProcedureCheckVersion::OnWebRequestSuccess);
  Listen(&ProcedureCheckVersion::OnWebRequestFailure);
  WebService::ShareInstence().GetResourcePath(WhileCurrent(
      [this](const auto& reply, const auto&) { OnResourcePath(reply ? reply->path : ""); }));
}

void ProcedureCheckVersion::OnResourcePath(std::string path) {
  if (path.empty()) {
    GameEntry::NativeHandle().needsReloadResource = true;
    GameEntry::BuiltinData().ShowProgress(0, "please check your network");
    return MetaLog::LogError("resource download url failed");
  }
  resourceVersionPath_ = std::move(path);
  MetaLog::Log(resourceVersionPath_);
  requestId_ = GameEntry::WebRequest().Send({.url = resourceVersionPath_}, this);
}

void ProcedureCheckVersion::OnWebRequestSuccess(const WebRequestSucceeded& event) {
  if (event.serialId != requestId_) return;
  const std::shared_ptr<VersionInfo> latest = VersionInfo::Parse(event.body);
  if (!latest) return MetaLog::LogError("Parse VersionInfo failure.");
  const FrameworkSettings& local = GameEntry::Base().Settings();
  MetaLog::Log(fmt::format("Latest game version is '{} ({})', local game version is '{} ({})'.",
                           latest->LatestGameVersion, latest->InternalGameVersion,
                           local.gameVersion, local.internalGameVersion));
  if (!PrepareUpdate(*latest)) return ContinueWith(ProcedureId::CheckResources);

  MetaLog::Log("m_NeedUpdateVersion = true");
  SetData(HandOver::kListLength, latest->VersionListLength);
  SetData(HandOver::kListHashCode, latest->VersionListHashCode);
  SetData(HandOver::kListCompressedLength, latest->VersionListCompressedLength);
  SetData(HandOver::kListCompressedHashCode, latest->VersionListCompressedHashCode);
  ContinueWith(ProcedureId::UpdateVersion);
}

bool ProcedureCheckVersion::PrepareUpdate(const VersionInfo& latest) const {
  const std::string& sdkVersion = GameEntry::Base().SdkVersion();
  if (ParseDottedVersion(sdkVersion) < ParseDottedVersion(latest.LatestGameVersion)) return false;
  ResourceUpdater& updater = GameEntry::Resource().Updater();
  updater.updatePrefix = ReplaceAll(resourceVersionPath_, VersionInfo::kFileName, "Android/");
  return updater.NeedsVersionList(latest.InternalResourceVersion);
}

void ProcedureCheckVersion::OnWebRequestFailure(const WebRequestFailed& event) {
  if (event.serialId != requestId_) return;
  GameEntry::NativeHandle().needsReloadResource = true;
  MetaLog::Log(fmt::format("Check version failure, error message is '{}'", event.errorMessage));
}

}  // namespace corvane
