/*
 * Binds pooled cells to the entries of the list bank: `GetObject` gives a cell its entry's id and
 * click handler, `ProvideData` its content.
 */
#include "editor/widgets/pinch_tab_strip.h"

#include "engine/scene/fields.h"

namespace corvane {

SceneObject& PinchTabStrip::GetObject(int index) {
  SceneObject& cell = PooledList::GetObject(index);
  if (auto* tab = cell.Get<LoopItemBase>()) {
    const LoopListItem* entry = loopListBank->GetItemByIndex(index);
    tab->SetUniqueID(entry ? entry->UniqueID : "");
    // Without this, a cell reused for another index would still report its former one too.
    tab->onClick.Clear();
    tab->onClick.Add(WhileAlive([this, index] { OnCellClick(index); }));
  }
  return cell;
}

void PinchTabStrip::ProvideData(SceneObject& cell, int index) {
  auto* tab = cell.Get<LoopItemBase>();
  const LoopListItem* entry = loopListBank->GetItemByIndex(index);
  if (tab && entry) tab->ScrollCellIndex(index, entry->Content, currentItemID);
}

void PinchTabStrip::Describe(Fields& fields) {
  PooledList::Describe(fields);
  fields.Add("loopListBank", loopListBank);
}

}  // namespace corvane
