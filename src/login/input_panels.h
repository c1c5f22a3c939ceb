#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"

namespace corvane {

class InputManager;

/// The first text on or below a button. Throws when there is none.
UiText& LabelOf(const Button& button);

/// A panel with one field, and a go button that works while the field is not empty.
class LoginBasePanel : public Component {
 public:
  bool panelActive() const { return _panelActive; }
  void setPanelActive(bool active);

  void inputTextFieldValueChanged(const std::string& text) {
    _goButton->interactable = !text.empty();
  }

  void Describe(Fields& fields) override;
  void OnStart() override;

 protected:
  Ref<TextField> field_;

 private:
  Ref<Button> _goButton;
  bool _panelActive = false;
};

/// Asks for the phone number.
class PhoneInput : public LoginBasePanel {
 public:
  /// One digit or more, and nothing else.
  static bool IsMobilePhone(std::string_view text);

  void OnPhoneInputReadyClick();

  void Describe(Fields& fields) override;

 private:
  Ref<Button> _phooneAreaButtn;
  Ref<InputManager> _inputMgr;
};

/// The field and go button of the profile pages.
class InfoInput : public LoginBasePanel {
 public:
  void Describe(Fields& fields) override;
};

}  // namespace corvane
