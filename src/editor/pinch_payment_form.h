#pragma once

#include <memory>

#include "editor/pinch_pay_data.h"
#include "ui/ugui_form.h"

namespace corvane {

class PinchPaymentGroup;
class UiText;

/// Lists what an outfit costs, lets the user untick entries and pays for the rest.
/// Template handlers: "OnBackClick", "OnPaymentClick".
class PinchPaymentFormBase : public UGuiForm {
 public:
  /// An entry has been ticked or unticked.
  void OnDecratonSelected(const PinchPayItemData& entry);
  void OnBackClick();
  void OnPaymentClick();

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 protected:
  virtual void ShowTotal(const PinchPayList& ticked) = 0;

  // Template fields.
  Ref<PinchPaymentGroup> paymentGroup;
  Ref<UiText> totalNumText;

 private:
  std::shared_ptr<PinchPaymentFormData> _formData;
};

/// For the night club: `totalNumText` counts the entries and `totalPayGoldText` gives their price.
class PinchPaymentForm final : public PinchPaymentFormBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void ShowTotal(const PinchPayList& ticked) override;

  Ref<UiText> totalPayGoldText;
};

/// For the user's own space: `totalNumText` gives the price.
class PinchSmallPaymentForm final : public PinchPaymentFormBase {
 private:
  void ShowTotal(const PinchPayList& ticked) override;
};

}  // namespace corvane
