#pragma once

#include <functional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/ui_text.h"
#include "ui/ugui_form.h"

namespace corvane {

struct DialogFormData : UserData::Record {
  enum class ButtonType {
    Default = 0,  ///< Cancel and confirm.
    One = 1,      ///< Confirm only.
  };

  std::string Title;  ///< Empty hides the title.
  std::string Message;
  ButtonType BtnType = ButtonType::Default;
  std::string TxtCancelButton;
  std::string TxtConfirmButton;
  /// Optional; they run after the dialog has closed.
  std::function<void()> ComfirmAction;
  std::function<void()> CancleAction;
};

/// A modal question. It opens with a `DialogFormData`.
class DialogForm final : public UGuiForm {
 public:
  void SetTitle(const std::string& title);
  void SetMessage(const std::string& message) { messageComponent->text = message; }
  void SetCancelText(const std::string& text);
  void SetConfirmText(const std::string& text);
  void SetButtonType(DialogFormData::ButtonType type);

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool shuttingDown, const UserData& userData) override;
  void OnFrame() override;

 private:
  void Bind(Button& button, std::function<void()> action);

  Ref<UiText> titleComponent;
  Ref<UiText> messageComponent;
  Ref<Button> cancelButton;
  Ref<Button> confirmButton;
};

}  // namespace corvane
