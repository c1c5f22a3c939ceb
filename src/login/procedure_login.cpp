#include "login/procedure_login.h"

#include "engine/core/services.h"
#include "engine/scene/component_registry.h"
#include "login/info_input_manager.h"
#include "login/input_manager.h"
#include "login/input_panels.h"
#include "login/phone_area.h"
#include "shell/core/const.h"
#include "shell/core/meta_log.h"
#include "ui/meta_common_ui.h"
#include "ui/ui_extension.h"

namespace corvane {
namespace {

void OpenWebPage(std::string url) {
  if (url.empty()) return MetaLog::Log("the web address is not configured", LogType::Warning);
  Service<WantedWebPage>().url = std::move(url);
}

}  // namespace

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

void LoginForm::OnTermsClick() { OpenWebPage(Const::TermsWebUrl()); }

void LoginForm::OnPrivacyClick() { OpenWebPage(Const::PrivacyWebUrl()); }

void LoginForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.AddHandler("OnTermsClick", &LoginForm::OnTermsClick);
  fields.AddHandler("OnPrivacyClick", &LoginForm::OnPrivacyClick);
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
