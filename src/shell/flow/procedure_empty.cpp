#include "shell/flow/procedure_empty.h"

#include <utility>

#include "ui/meta_common_ui.h"
#include "ui/ui_extension.h"

namespace corvane {

void ProcedureEmpty::OnEnter() {
  ProcedureBase::OnEnter();
  transFormID_ = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::TransitionForm);
  if (const auto data = GetSceneData<ProcedureEmptyData>()) data->Complete();
}

void ProcedureEmpty::OnLeave(bool shuttingDown) {
  ProcedureBase::OnLeave(shuttingDown);
  MetaCommon::safeCloseFormByID(std::exchange(transFormID_, std::nullopt));
}

}  // namespace corvane
