/*
 * Keeps the contents it was given apart from the entries made of them, so that the entries can be
 * made again at will.
 */
#include "editor/widgets/pinch_item_list_bank.h"

#include "engine/core/log.h"

namespace corvane {

void PinchItemListBank::SetContents(std::vector<GridContent> data) {
  _initData = std::move(data);
  Rebuild();
}

// Reads only _initData, so entries put in through SetEntries are lost here.
void PinchItemListBank::Rebuild() {
  entries_.clear();
  for (const GridContent& content : _initData) {
    const auto item = ContentAs<DecorationItem>(content);
    entries_.push_back({content, item ? std::to_string(item->nid) : ""});
  }
}

PinchItemListBank::Entry PinchItemListBank::GetEntry(int index) const {
  return index >= 0 && index < GetListLength() ? entries_[index] : Entry{};
}

Vec2 PinchItemListBank::GetCellPreferredSize(int /*index*/) const {
  LogWarning("GetCellPreferredSize [0]");
  return {100, 100};
}

}  // namespace corvane
