#pragma once

#include <optional>

#include "shell/link/procedure_base.h"

namespace corvane {

/// The idle state after everything was unloaded, behind the transition form as a cover.
class ProcedureEmpty : public ProcedureBase {
 public:
  void OnEnter() override;
  void OnLeave(bool shuttingDown) override;

 private:
  std::optional<int> transFormID_;
};

}  // namespace corvane
