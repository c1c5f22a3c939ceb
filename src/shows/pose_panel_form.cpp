/*
 * Passes the choices made in the pose sheet to the actions in formData, which is given up as soon
 * as the panel is confirmed or closed.
 */
#include "shows/pose_panel_form.h"

#include <utility>

namespace corvane {

void PosePanelForm::OnItemClick(int id) {
  // A pose can be confirmed only while one is selected; 0 means none.
  readyButton->interactable = id != 0;
  if (formData && formData->onItemClickAction) formData->onItemClickAction(id);
}

void PosePanelForm::OnRealdyClick() {
  // Emptying formData before Close keeps OnClose from running the cancel action after a confirmed
  // pose.
  const auto data = std::exchange(formData, nullptr);
  if (data && data->readyClickAction) data->readyClickAction();
  Close();
}

void PosePanelForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Add("readyButton", readyButton);
  fields.AddHandler("OnRealdyClick", &PosePanelForm::OnRealdyClick);
  fields.AddHandler("OnCloseClick", &PosePanelForm::OnCloseClick);
}

void PosePanelForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  formData = userData.As<PosePanelFormData>();
  if (formData) readyButton->interactable = false;
}

void PosePanelForm::OnClose(bool shuttingDown, const UserData& userData) {
  UGuiForm::OnClose(shuttingDown, userData);
  const auto data = std::exchange(formData, nullptr);
  if (data && data->cancleClickAction) data->cancleClickAction();
}

}  // namespace corvane
