#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"
#include "login/login_controller.h"

namespace corvane {

struct AreaMdel;

/// The login form's stack of panels, of which the last is shown, and the code-and-password panel.
class InputManager : public Component {
 public:
  /// Starts over: at the choice of sign-in, or at the nickname for a user who has an id.
  void initialPanels();
  void OnPhoneClick();
  void OnBackClick() { popPanel(); }
  void OnPanelBackClick() { popPanel(); }
  void pushToSMSCodePanel();
  /// The first panel stays.
  void popPanel();

  void onResendClick();
  /// Each change that fills the four boxes signs in: once for a typed text, however many keys it
  /// holds.
  void smsCodeTextFieldValueChanged(const std::string& code);
  void OnLoginComplete(bool success, bool hasRegisted);

  void onPhoneAreaSelected(const AreaMdel& model);
  // There is no list of dial codes to offer; these do nothing.
  void loadPhoneDropDownData() {}
  void onPhoneAreaClick() {}

  corvane::LoginController& LoginController() { return _loginController; }

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnStart() override { _AppleButton->SetActive(false); }
  void OnFrame() override { PlaceCodeCursor(); }
  void OnDisable() override { _loginController.Abandon(); }

  std::string validPhone;  ///< The dial code's digits, then the number.

 private:
  void Push(SceneObject& panel);
  void ClearFields();
  void ShowCountdown();
  void PlaceCodeCursor();

  Ref<TextField> _phoneInputField;
  Ref<TextField> _smsCodeIFReal;  // Unseen: it takes the typing for the boxes.
  std::array<Ref<UiText>, 4> smsCodeBoxes_;
  Ref<SceneObject> codeCursor_;  // Marks the box that the next key fills.
  Ref<Button> _resendButton;
  Ref<Button> _phooneAreaButtn;
  Ref<SceneObject> _platformPanel;
  Ref<SceneObject> _inputPhonePanel;
  Ref<SceneObject> _smsCodePanel;
  Ref<SceneObject> _infoinputPanel;
  Ref<SceneObject> _AppleButton;
  Ref<SceneObject> _blurObject;
  Ref<TextField> _passwordIF;

  corvane::LoginController _loginController{WhileAlive(&InputManager::OnLoginComplete)};
  std::vector<Ref<SceneObject>> _panelStack;
  int _resendCountdown = 0;  // Seconds.
};

}  // namespace corvane
