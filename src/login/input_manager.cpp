#include "login/input_manager.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "login/info_input_manager.h"
#include "login/input_panels.h"
#include "login/login_steps.h"
#include "login/phone_area.h"
#include "shell/core/loom.h"
#include "shell/core/meta_common.h"
#include "shell/core/user_account.h"

namespace corvane {

void InputManager::Describe(Fields& fields) {
  fields.Add("_phoneInputField", _phoneInputField);
  fields.Add("_smsCodeIFReal", _smsCodeIFReal);
  for (size_t i = 0; i < smsCodeBoxes_.size(); ++i)
    fields.Add(fmt::format("_smsCodeIF{}", i + 1), smsCodeBoxes_[i]);
  fields.Add("codeCursor", codeCursor_);
  fields.Add("_resendButton", _resendButton);
  fields.Add("_phooneAreaButtn", _phooneAreaButtn);
  fields.Add("_platformPanel", _platformPanel);
  fields.Add("_inputPhonePanel", _inputPhonePanel);
  fields.Add("_smsCodePanel", _smsCodePanel);
  fields.Add("_infoinputPanel", _infoinputPanel);
  fields.Add("_AppleButton", _AppleButton);
  fields.Add("_blurObject", _blurObject);
  fields.Add("_passwordIF", _passwordIF);
  fields.AddHandler("OnPhoneClick", &InputManager::OnPhoneClick);
  fields.AddHandler("OnBackClick", &InputManager::OnBackClick);
  fields.AddHandler("OnPanelBackClick", &InputManager::OnPanelBackClick);
  fields.AddHandler("onPhoneAreaClick", &InputManager::onPhoneAreaClick);
}

void InputManager::OnWake() {
  // One digit a box: the keys of a longer paste are dropped.
  _smsCodeIFReal->characterLimit = static_cast<int>(smsCodeBoxes_.size());
  _smsCodeIFReal->onValueChanged.Add(WhileAlive(&InputManager::smsCodeTextFieldValueChanged));
  _resendButton->onClick.Add(WhileAlive(&InputManager::onResendClick));
  for (const auto& object :
       {_platformPanel, _inputPhonePanel, _smsCodePanel, _infoinputPanel, _blurObject})
    object->SetActive(false);
}

void InputManager::initialPanels() {
  for (const auto& panel : std::exchange(_panelStack, {})) panel->SetActive(false);
  if (!SignedInUser().isInfoFullComplete()) return Push(*_platformPanel);
  _infoinputPanel->Require<InfoInputManager>().ingoreInviteCode();
  Push(*_infoinputPanel);
}

void InputManager::Push(SceneObject& panel) {
  if (!_panelStack.empty()) {
    if (_panelStack.back() == &panel) return;
    _panelStack.back()->SetActive(false);
    LoginSteps::SlideIn(panel, true);
  }
  panel.SetActive(true);
  _panelStack.emplace_back(panel);
  ClearFields();
}

void InputManager::popPanel() {
  if (_panelStack.size() < 2) return;
  _panelStack.back()->SetActive(false);
  _panelStack.pop_back();
  _panelStack.back()->SetActive(true);
  LoginSteps::SlideIn(*_panelStack.back(), false);
  ClearFields();
}

void InputManager::ClearFields() {
  _smsCodeIFReal->SetText("");  // Its change empties the boxes.
  _phoneInputField->SetText("");
  _blurObject->SetActive(_panelStack.size() > 1);
}

void InputManager::OnPhoneClick() {
  Push(*_inputPhonePanel);
  _phoneInputField->Focus();
}

void InputManager::onPhoneAreaSelected(const AreaMdel& model) {
  LabelOf(*_phooneAreaButtn).text = "+" + model.dial_code;
  popPanel();
}

void InputManager::pushToSMSCodePanel() {
  if (std::exchange(_resendCountdown, 60) <= 0) ShowCountdown();
  Push(*_smsCodePanel);
  _smsCodeIFReal->Focus();
}

void InputManager::ShowCountdown() {
  const bool ready = _resendCountdown <= 0;
  UiText& label = LabelOf(*_resendButton);
  label.color = MetaCommon::hexColor(ready ? "#00D3AE" : "#FFFFFF");
  label.text = ready ? "Resend" : fmt::format("Resend({0})", _resendCountdown);
  _resendButton->interactable = ready;
  if (ready) return;
  const auto tick = [this] {
    --_resendCountdown;
    ShowCountdown();
  };
  Loom::QueueOnMainThread(WhileAlive(tick), 1);
}

void InputManager::onResendClick() {
  if (_resendCountdown > 0 || !PhoneInput::IsMobilePhone(validPhone)) return;
  _loginController.onPhoneInputForSendSMSCode(validPhone, [](bool success, bool) {
    if (success) LoginSteps::ShowTip("Login_SmsCodeSuccess");
  });
}

void InputManager::smsCodeTextFieldValueChanged(const std::string& code) {
  // The field takes digits only, so a byte is a character.
  for (size_t i = 0; i < smsCodeBoxes_.size(); ++i)
    smsCodeBoxes_[i]->text = i < code.size() ? code.substr(i, 1) : "";
  if (code.size() == smsCodeBoxes_.size())
    _loginController.onSmsCodeInput(code, validPhone, _passwordIF->Text());
}

void InputManager::PlaceCodeCursor() {
  codeCursor_->SetActive(_smsCodeIFReal == FocusedTextField());
  const auto next = std::find_if(smsCodeBoxes_.begin(), smsCodeBoxes_.end() - 1,
                                 [](const auto& box) { return box->text.empty(); });
  SceneObject& box = (*next)->Object();
  if (codeCursor_->Parent() != &box) codeCursor_->SetParent(&box);
}

void InputManager::OnLoginComplete(bool success, bool hasRegisted) {
  if (!success) {
    // The boxes keep the code tried; a code typed again replaces it, and signs in again.
    _smsCodeIFReal->SelectAll();
    return LoginSteps::ShowTip("Login_Failed");
  }
  // Without a gender, the change to the editor would wait for ever.
  const CurrentUser& user = SignedInUser();
  if (!hasRegisted || !user.isInfoFullComplete() || user.gender() == UserGender::Unkonw)
    return Push(*_infoinputPanel);
  LoginSteps::GoToEditor(Object());
}

}  // namespace corvane
