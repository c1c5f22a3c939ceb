/*
 * Looks up a scroll list's items by slot or by id, and binds a cell to the item it shows. When
 * loading more is supported, the last slot has no stored item behind it.
 */
#include "ui/loop_list.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace corvane {

void LoopListBase::RemoveItemByIndex(int index) {
  if (index >= 0 && index < std::ssize(listData_)) listData_.erase(listData_.begin() + index);
}

const LoopListItem* LoopListBase::GetItemByIndex(int index) const {
  // Comes before the range check, which would give null here: with three items and a length of
  // four, index 3 is the extra slot.
  if (_supportLoadingMore && index + 1 == GetListLength()) return &placeholder_;
  return index >= 0 && index < std::ssize(listData_) ? &listData_[index] : nullptr;
}

int LoopListBase::GetIndexByItem(std::string_view itemId) const {
  const auto found = std::ranges::find(listData_, itemId, &LoopListItem::UniqueID);
  return found == listData_.end() ? -1 : static_cast<int>(found - listData_.begin());
}

void LoopItemBase::ScrollCellIndex(int idx, const std::any& content,
                                   std::string_view clickUniqueID) {
  _indexID = idx;
  _content = content;
  // The cell for slot 4 of a template "Row" is named "Row Cell 4".
  Object().name = fmt::format("{} Cell {}", GetTemplateName(), idx);
  UpdateSelect(clickUniqueID);
}

void LoopItemBase::Describe(Fields& fields) { fields.Add("m_Element", m_Element); }

}  // namespace corvane
