/*
 * Fetches the user's saved outfits and lists them, with a mark on the selected one. `refreshData`
 * puts up a toast and sends the request; `OnHistory` takes the toast down and replaces the
 * entries. A refresh can also be marked as needed and done later, by `refreshDataIfNeeded`. The
 * marks live in the shared entries, which the cells read again each frame.
 */
#include "editor/widgets/pinch_history_scroll_list.h"

#include <utility>

#include "data/set_texture_extensions.h"
#include "engine/scene/fields.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"
#include "ui/meta_common_ui.h"

namespace corvane {

void PinchHistoryItem::UpdateHistoryItemData(std::shared_ptr<WearingData> entry) {
  _currentItem = std::move(entry);
  selectedObject->SetActive(_currentItem->isSelected);
  if (!_currentItem->coverImg.empty())
    SetTextureExtensions::SetSpriteByNetWork(*previewImage, _currentItem->coverImg);
}

void PinchHistoryItem::Describe(Fields& fields) {
  fields.Add("selectedObject", selectedObject);
  fields.Add("previewImage", previewImage);
}

void PinchHistoryItem::OnFrame() {
  if (_currentItem) selectedObject->SetActive(_currentItem->isSelected);
}

void PinchHistoryScrollList::refreshData() {
  MetaCommon::showToast("", true, 3);
  WebService::ShareInstence().FetchPinchHistory(SignedInUser().uid(),
                                                WhileAlive(&PinchHistoryScrollList::OnHistory));
}

void PinchHistoryScrollList::refreshDataIfNeeded() {
  // The mark is cleared before the request, so several marks lead to one refresh.
  if (std::exchange(_needsRefreshData, false)) refreshData();
}

void PinchHistoryScrollList::ResetData() {
  for (const auto& entry : entries_) entry->isSelected = false;
}

void PinchHistoryScrollList::OnItemCellClick(int index) {
  // A copy of the pointer, which keeps the entry alive should `clickAction` lead to new entries.
  const auto tapped = entries_.at(index);
  // Toggles the tapped entry and clears the rest: with the first selected, tapping the second
  // moves the mark there, and tapping it again leaves none selected.
  for (const auto& entry : entries_) entry->isSelected = entry == tapped && !entry->isSelected;
  tapped->index = index;
  if (clickAction) clickAction(tapped);
}

void PinchHistoryScrollList::ProvideData(SceneObject& cell, int index) {
  cell.Require<PinchHistoryItem>().UpdateHistoryItemData(entries_.at(index));
  SetCellClick(cell, [this, index] { OnItemCellClick(index); });
}

void PinchHistoryScrollList::Describe(Fields& fields) {
  PooledList::Describe(fields);
  fields.Add("mHistoryPanel", mHistoryPanel);
  fields.Add("mEmptyLabel", mEmptyLabel);
}

void PinchHistoryScrollList::OnHistory(const std::shared_ptr<PinchHistoryResponse>& response,
                                       const std::optional<WebError>& error) {
  // Comes first, so that the toast goes on failure too and the error toast below is not the one
  // hidden.
  MetaCommon::hideToast();
  // After a failure the earlier entries and their cells stay.
  if (error || !response)
    return MetaCommon::showToast(GameEntry::Localized("Service_Error"), false, 3);
  entries_ = response->data;
  mHistoryPanel->SetActive(!entries_.empty());
  mEmptyLabel->SetActive(entries_.empty());
  RefillCells(entries_.size());
}

}  // namespace corvane
