#pragma once

#include <optional>

#include "shell/link/procedure_base.h"

namespace corvane {

class LiveGiftForm;

/// Plays the gift of its `ProcedureLiveGiftData` in a scene of its own.
class ProcedureLiveGift final : public ProcedureBase {
 public:
  void OnEnter() override;
  void OnLeave(bool shuttingDown) override;
  void OpenUIFormSuccess(const FormOpened& event) override;
  void OpenUIFormFail(const FormOpenFailed& event) override;

  Ref<LiveGiftForm> liveGiftForm;  ///< Null before the gift has begun and after it has ended.

 private:
  std::optional<int> _liveGiftFormId;
};

}  // namespace corvane
