/*
 * Runs a payment form from opening to paying. Opening shows the total and fills the list; each
 * tick then updates the total and tells the pinch panel, and paying hands the ticked entries to
 * that panel. Subclasses differ in how they show the total.
 */
#include "editor/pinch_payment_form.h"

#include "editor/pinch_panel_form.h"
#include "editor/pinch_payment_group.h"
#include "engine/canvas/ui_text.h"
#include "engine/scene/fields.h"

namespace corvane {

void PinchPaymentFormBase::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Add("paymentGroup", paymentGroup);
  fields.Add("totalNumText", totalNumText);
  fields.AddHandler("OnBackClick", &PinchPaymentFormBase::OnBackClick);
  fields.AddHandler("OnPaymentClick", &PinchPaymentFormBase::OnPaymentClick);
}

void PinchPaymentFormBase::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  _formData = userData.As<PinchPaymentFormData>();
  if (!_formData) return;
  // The total can use the whole list, because SetData below ticks each entry.
  ShowTotal(_formData->decItems);
  paymentGroup->SetData(*_formData);
  paymentGroup->OnDecItemClick = WhileAlive(&PinchPaymentFormBase::OnDecratonSelected);
}

// The entry itself is not needed: its tick lives in an object that _formData's entries point to as
// well, so TickedItems already sees the change.
void PinchPaymentFormBase::OnDecratonSelected(const PinchPayItemData& /*entry*/) {
  ShowTotal(_formData->TickedItems());
  if (_formData->pinchPanelForm) _formData->pinchPanelForm->UpdatePaySelectItem(*_formData);
}

void PinchPaymentFormBase::OnBackClick() {
  // A second call after closing must not tell the panel again.
  if (!IsOpen()) return;
  if (_formData && _formData->pinchPanelForm) _formData->pinchPanelForm->OnPaymentPanelClose();
  Close();
}

void PinchPaymentFormBase::OnPaymentClick() {
  if (!_formData || !_formData->pinchPanelForm) return;
  // OnBackClick goes along as the callback, so closing takes the same path as the back button.
  _formData->pinchPanelForm->Payment(_formData, _formData->TickedItems(),
                                     WhileAlive(&PinchPaymentFormBase::OnBackClick));
}

void PinchPaymentForm::Describe(Fields& fields) {
  PinchPaymentFormBase::Describe(fields);
  fields.Add("totalPayGoldText", totalPayGoldText);
}

void PinchPaymentForm::ShowTotal(const PinchPayList& ticked) {
  totalNumText->text = std::to_string(ticked.size());
  totalPayGoldText->text = std::to_string(TotalPrice(ticked));
}

void PinchSmallPaymentForm::ShowTotal(const PinchPayList& ticked) {
  totalNumText->text = std::to_string(TotalPrice(ticked));
}

}  // namespace corvane
