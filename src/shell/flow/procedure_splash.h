#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "shell/link/host_receivers.h"
#include "shell/link/procedure_base.h"

namespace corvane {

/// Picks start-up's road by the resource mode and, in the updatable mode, waits for the host's
/// resource package. From its entry to the end of the run, every engine error goes to the file log
/// and to the host.
class ProcedureSplash : public ProcedureBase, public PackageStatusReceiver {
 public:
  void OnEnter() override;
  void OnUpdate(float seconds, float unscaledSeconds) override;
  void updatePackageStatus(bool isLoading, float progress, std::string_view path,
                           bool forceLoad) override;

 private:
  bool packageLoadComplete_ = false;
  Subscription errorHook_;
};

}  // namespace corvane
