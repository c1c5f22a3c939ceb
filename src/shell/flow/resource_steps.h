#pragma once

#include <optional>
#include <string_view>

#include "shell/link/procedure_base.h"

namespace corvane {

/// The names under which one step leaves procedure data for the next, which takes it.
namespace HandOver {
inline constexpr std::string_view kListLength = "VersionListLength";
inline constexpr std::string_view kListHashCode = "VersionListHashCode";
inline constexpr std::string_view kListCompressedLength = "VersionListCompressedLength";
inline constexpr std::string_view kListCompressedHashCode = "VersionListCompressedHashCode";
inline constexpr std::string_view kUpdateCount = "UpdateResourceCount";
inline constexpr std::string_view kUpdateLength = "UpdateResourceTotalCompressedLength";
}  // namespace HandOver

/// A step of start-up: its work begins on entry, and the first update after that work has named the
/// next procedure goes there. A step that fails names none, and the module does not become ready.
class ResourceStep : public ProcedureBase {
 public:
  void OnEnter() final;
  void OnUpdate(float seconds, float unscaledSeconds) final;

 protected:
  virtual void Begin() = 0;
  void ContinueWith(ProcedureId next) { next_ = next; }

 private:
  std::optional<ProcedureId> next_;
};

/// Package mode: reads the package's list of resources.
class ProcedureInitResources : public ResourceStep {
  void Begin() override;
};

/// Downloads the version list that the version check found.
class ProcedureUpdateVersion : public ResourceStep {
  void Begin() override;
};

/// Finds out which resources have to be downloaded.
class ProcedureCheckResources : public ResourceStep {
  void Begin() override;
};

/// No procedure leads here: every download is verified as it arrives.
class ProcedureVerifyResources : public ProcedureBase {};

}  // namespace corvane
