#pragma once

#include <string_view>

// Host messages for one procedure reach it through these, while it is the current one.
namespace corvane {

/// The live broadcast. It also gets `ProcedureBase::ShowUI` when the host asks for the gift form.
class LiveBroadcastReceiver {
 public:
  /// One face frame. It comes in every frame, before the updates and the late steps.
  virtual void OnReceiveBlendShapeData(std::string_view bsJson) = 0;
  virtual void OnStartLive() = 0;

 protected:
  ~LiveBroadcastReceiver() = default;
};

/// The splash, waiting for the host's resource package.
class PackageStatusReceiver {
 public:
  /// While `isLoading`, `progress` runs from 0 to 1. Then `path` is the package's folder, or empty
  /// with `forceLoad` when start-up has to go on without one.
  virtual void updatePackageStatus(bool isLoading, float progress, std::string_view path,
                                   bool forceLoad) = 0;

 protected:
  ~PackageStatusReceiver() = default;
};

}  // namespace corvane
