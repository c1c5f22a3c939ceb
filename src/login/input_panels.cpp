#include "login/input_panels.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "login/input_manager.h"

namespace corvane {

UiText& LabelOf(const Button& button) { return *Ref(button.Object().GetInChildren<UiText>()); }

void LoginBasePanel::setPanelActive(bool active) {
  Object().SetActive(active);
  _panelActive = active;
}

void LoginBasePanel::Describe(Fields& fields) { fields.Add("_goButton", _goButton); }

void LoginBasePanel::OnStart() {
  inputTextFieldValueChanged(field_->Text());
  field_->onValueChanged.Add(WhileAlive(&LoginBasePanel::inputTextFieldValueChanged));
}

bool PhoneInput::IsMobilePhone(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

void PhoneInput::OnPhoneInputReadyClick() {
  const std::string dialCode = LabelOf(*_phooneAreaButtn).text;
  if (!IsMobilePhone(field_->Text()) || dialCode.empty())
    return LogInfo("phone input formet error");
  _inputMgr->validPhone = ReplaceAll(dialCode, "+", "") + field_->Text();
  const auto onChecked = [this](bool success, bool) {
    if (success) _inputMgr->pushToSMSCodePanel();
  };
  _inputMgr->LoginController().onPhoneInputForSendSMSCode(_inputMgr->validPhone,
                                                          WhileAlive(onChecked));
}

void PhoneInput::Describe(Fields& fields) {
  LoginBasePanel::Describe(fields);
  fields.Add("_phooneAreaButtn", _phooneAreaButtn);
  fields.Add("_inputMgr", _inputMgr);
  fields.Add("_phoneInputField", field_);
  fields.AddHandler("OnPhoneInputReadyClick", &PhoneInput::OnPhoneInputReadyClick);
}

void InfoInput::Describe(Fields& fields) {
  LoginBasePanel::Describe(fields);
  fields.Add("_inputTield", field_);
}

}  // namespace corvane
