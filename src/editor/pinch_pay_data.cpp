/*
 * Works out what payable entries cost and picks the ticked ones. The sum is kept in 64 bits, so
 * adding many int prices does not overflow an int.
 */
#include "editor/pinch_pay_data.h"

#include <algorithm>
#include <iterator>

namespace corvane {

int PinchPayItemData::Price() const {
  if (isColor()) return Card().price;
  return Decoration().HasPrice() ? Decoration().label->presentPrice : 0;
}

int64_t TotalPrice(const PinchPayList& entries) {
  int64_t total = 0;
  for (const PinchPayItemData& entry : entries) total += entry.Price();
  return total;
}

PinchPayList PinchPaymentFormData::TickedItems() const {
  PinchPayList ticked;
  std::ranges::copy_if(decItems, std::back_inserter(ticked), &PinchPayItemData::Ticked);
  return ticked;
}

}  // namespace corvane
