#include "login/procedure_login.h"

#include "engine/scene/component_registry.h"
#include "login/info_input_manager.h"
#include "login/input_manager.h"
#include "login/input_panels.h"
#include "login/phone_area.h"
#include "ui/meta_common_ui.h"
#include "ui/ui_extension.h"

namespace corvane {

void ProcedureLogin::OnEnter() {
  ProcedureBase::OnEnter();
  _loginFormID = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::LoginID, this,
                                         AssetUtility::SubDir::Editor);
}

void ProcedureLogin::OnLeave(bool shuttingDown) {
  ProcedureBase::OnLeave(shuttingDown);
  // At once: a fading form would still act on its replies.
  if (_loginFormID) GameEntry::UI().Close(*_loginFormID);
  MetaCommon::hideToast();
}

void LoginForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  Ref(Object().GetInChildren<InputManager>())->initialPanels();
}

void RegisterLoginTypes() {
  RegisterComponents<LoginForm, InputManager, PhoneInput, InfoInput, InfoInputManager,
                     PhoneAreaCell>();
  GameEntry::Procedure().Register<ProcedureLogin>(ProcedureId::Login);
}

}  // namespace corvane
