/*
 * Fills a dialog from its `DialogFormData` and wires both buttons to close it before they run the
 * caller's action. The listeners are added at each opening and cleared at each closing, so a form
 * object that opens again does not run the actions of an earlier caller.
 */
#include "ui/dialog_form.h"

#include <utility>

namespace corvane {
namespace {

void SetCaption(const Button& button, const std::string& text) {
  // A button without a text child is left as it is.
  if (UiText* caption = button.Object().GetInChildren<UiText>()) caption->text = text;
}

}  // namespace

void DialogForm::SetTitle(const std::string& title) {
  titleComponent->Object().SetActive(!title.empty());
  titleComponent->text = title;
}

void DialogForm::SetCancelText(const std::string& text) { SetCaption(*cancelButton, text); }

void DialogForm::SetConfirmText(const std::string& text) { SetCaption(*confirmButton, text); }

void DialogForm::SetButtonType(DialogFormData::ButtonType type) {
  using enum DialogFormData::ButtonType;
  // Tested before the button is touched, so a number cast to the enum, such as 2, fails and
  // changes nothing.
  if (type != Default && type != One)
    Fail("argument out of range: type is {}", static_cast<int>(type));
  // Confirm stays as it is in both types. Setting the state both ways brings cancel back after an
  // earlier `One`.
  cancelButton->Object().SetActive(type == Default);
}

void DialogForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Add("titleComponent", titleComponent);
  fields.Add("messageComponent", messageComponent);
  fields.Add("cancelButton", cancelButton);
  fields.Add("confirmButton", confirmButton);
}

void DialogForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const auto data = userData.As<DialogFormData>();
  if (!data) return;
  SetTitle(data->Title);
  SetMessage(data->Message);
  SetCancelText(data->TxtCancelButton);
  SetConfirmText(data->TxtConfirmButton);
  SetButtonType(data->BtnType);
  Bind(*cancelButton, data->CancleAction);
  Bind(*confirmButton, data->ComfirmAction);
}

void DialogForm::OnClose(bool shuttingDown, const UserData& userData) {
  UGuiForm::OnClose(shuttingDown, userData);
  cancelButton->onClick.Clear();
  confirmButton->onClick.Clear();
}

void DialogForm::OnFrame() {
  // Measured anew each frame, so the box also fits a message that `SetMessage` changes while the
  // dialog is open.
  UiRect::Of(*messageComponent).SetHeight(messageComponent->PreferredHeight());
}

void DialogForm::Bind(Button& button, std::function<void()> action) {
  button.onClick.Add(WhileAlive([this, action = std::move(action)] {
    Close();
    // The actions are optional, and calling an empty `std::function` would throw.
    if (action) action();
  }));
}

}  // namespace corvane
