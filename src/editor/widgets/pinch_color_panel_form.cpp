/*
 * Shows a list of colours and reports the one tapped. Opening the form gives the list a way back
 * to the form and a copy of the colours. A tap then runs from the cell through the list and the
 * form to the callback in the record that the form was opened with. A reset uses the same
 * callback.
 */
#include "editor/widgets/pinch_color_panel_form.h"

#include "engine/scene/fields.h"

namespace corvane {

void PinchColorPanelGroup::SetController(PinchColorPanelForm& form) {
  m_pinchColorPanelForm = form;
}

void PinchColorPanelGroup::SetData(const std::vector<ColorItem>& colors) {
  if (colors.empty()) return;
  _itemDatas.clear();
  for (const ColorItem& entry : colors) _itemDatas.push_back({.color = entry.color});
  RefillCells(_itemDatas.size());
}

void PinchColorPanelGroup::OnItemCellClick(int index) {
  // Clearing every mark first leaves one entry selected at most; tapping the selected entry again
  // keeps it selected.
  ResetAllData();
  PinchColorItemData& tapped = _itemDatas.at(index);
  tapped.isSelected = true;
  if (m_pinchColorPanelForm) m_pinchColorPanelForm->OnInvokeColorItemClick(tapped.color, index);
}

void PinchColorPanelGroup::ResetAllData() {
  for (PinchColorItemData& entry : _itemDatas) entry.isSelected = false;
}

void PinchColorPanelGroup::ProvideData(SceneObject& cell, int index) {
  // The handler holds the index and not the entry, so it finds whatever `_itemDatas` has there at
  // the time of the tap.
  SetCellClick(cell, [this, index] { OnItemCellClick(index); });
}

void PinchColorPanelForm::OnInvokeColorItemClick(const std::optional<std::string>& color,
                                                 int index) const {
  if (m_FormData && m_FormData->m_ColorItemClickAction)
    m_FormData->m_ColorItemClickAction(color, index);
}

void PinchColorPanelForm::OnResetData() {
  pinchColorGroup->ResetAllData();
  OnInvokeColorItemClick(std::nullopt, -1);
}

void PinchColorPanelForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Add("pinchColorGroup", pinchColorGroup);
  fields.AddHandler("OnResetData", &PinchColorPanelForm::OnResetData);
}

void PinchColorPanelForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  m_FormData = userData.As<PinchColorPanelFormData>();
  if (!m_FormData) return;
  pinchColorGroup->SetController(*this);
  pinchColorGroup->SetData(m_FormData->m_SubNodes);
}

void PinchColorPanelForm::OnClose(bool shuttingDown, const UserData& userData) {
  UGuiForm::OnClose(shuttingDown, userData);
  // The record is shared with whoever opened the form, who must fill the colours in again before
  // reusing it.
  if (m_FormData) m_FormData->m_SubNodes.clear();
}

}  // namespace corvane
