#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "data/catalogue.h"
#include "data/colors.h"
#include "engine/core/ref.h"
#include "engine/core/user_data.h"

namespace corvane {

class PinchPanelForm;

/// One thing to pay for: a copy of a catalogue item, or the panel's own colour card.
struct PinchPayItemData {
  std::variant<std::shared_ptr<DecorationItem>, std::shared_ptr<PinchColorData>> itemData;

  bool isColor() const { return itemData.index() == 1; }
  DecorationItem& Decoration() const { return *std::get<0>(itemData); }
  PinchColorData& Card() const { return *std::get<1>(itemData); }

  /// What the purchase names it by.
  int Id() const { return isColor() ? Card().colorId : Decoration().nid; }
  /// Coins; 0 for a buff that is only put to use.
  int Price() const;
  /// Its tick in a payment form.
  bool& Ticked() const { return isColor() ? Card().isSelect : Decoration().isSelected; }
};

using PinchPayList = std::vector<PinchPayItemData>;

int64_t TotalPrice(const PinchPayList& entries);

/// The open argument of the payment forms.
struct PinchPaymentFormData : UserData::Record {
  PinchPayList TickedItems() const;

  PinchPayList decItems;
  /// Gets the entries that have been paid for.
  std::function<void(const PinchPayList& paid)> paymentDecsAction;
  Ref<PinchPanelForm> pinchPanelForm;
};

}  // namespace corvane
