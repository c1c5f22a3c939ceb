#pragma once

#include <string>
#include <string_view>

#include "shell/flow/resource_steps.h"
#include "shell/flow/version_info.h"

namespace corvane {

/// Asks the back-end where the version file is, downloads it, and decides whether the version list
/// needs an update. When either cannot be had, the next host message starts the check again.
class ProcedureCheckVersion : public ResourceStep {
 public:
  static std::string_view GetPlatformPath() { return "Android"; }

 private:
  void Begin() override;
  void OnResourcePath(std::string path);
  void OnWebRequestSuccess(const WebRequestSucceeded& event);
  void OnWebRequestFailure(const WebRequestFailed& event);
  /// Points the updater at the server, unless the SDK is too old. True when the list is outdated.
  bool PrepareUpdate(const VersionInfo& latest) const;

  std::string resourceVersionPath_;
  int requestId_ = 0;
};

}  // namespace corvane
