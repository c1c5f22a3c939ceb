/*
 * Fills the grid's cells and decides what a tap on one of them does. refreshColorItem picks the
 * layout and the cell kind, hands newData to the bank and refills the cells, which ProvideData
 * binds to their bank entries. A tap on a colour card only moves the selection mark. A tap on an
 * unselected decoration first meets the hidden-item check, then the buff check. Either may open a
 * dialog whose button resumes the tap with the steps still left, and performItemDecClick finally
 * hands it to the panel.
 */
#include "editor/widgets/pinch_item_group.h"

#include "data/tables.h"
#include "editor/widgets/pinch_color_panel_item.h"
#include "editor/widgets/pinch_item_dec.h"
#include "engine/scene/fields.h"
#include "shell/core/user_account.h"
#include "shell/link/native_handle_component.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

std::shared_ptr<DialogFormData> Question(std::string_view message, std::string_view cancel,
                                         std::string_view confirm) {
  auto dialog = std::make_shared<DialogFormData>();
  dialog->Message = GameEntry::Localized(message);
  dialog->TxtCancelButton = GameEntry::Localized(cancel);
  dialog->TxtConfirmButton = GameEntry::Localized(confirm);
  return dialog;
}

}  // namespace

void PinchItemGroup::refreshColorItem(bool isColor) {
  // Must be set before the refill, because CellTemplate picks the cell kind by this flag.
  m_IsColorItemIsShow = isColor;
  if (m_gridLayoutGroup) {
    m_gridLayoutGroup->cellSize = isColor ? Vec2(141, 141) : Vec2(195, 240);
    m_gridLayoutGroup->spacing = isColor ? Vec2(40, 45) : Vec2(8, 45);
    m_gridLayoutGroup->columns = isColor ? 6 : 5;
  }
  m_ColorSaveLayout->SetActive(isColor);
  // The bank comes before RefillCells, which takes its count from the bank's entries and not from
  // newData.
  loopListBank->SetContents(newData);
  RefillCells(loopListBank->Entries().size());
}

void PinchItemGroup::ProvideData(SceneObject& cell, int index) {
  const GridContent content = loopListBank->GetEntry(index).Content;
  if (auto* card = cell.Get<PinchColorPanelItem>()) {
    card->pinchPanelForm = _pinchPanelForm;
    card->ScrollToColorItem(index, content);
    card->cellClickAction = WhileAlive(&PinchItemGroup::OnColorClick);
  } else if (auto* tile = cell.Get<PinchItemDec>()) {
    tile->pinchPanelForm = _pinchPanelForm;
    tile->ScrollCellIndex(content);
    // The position is captured by value, so the action has to be set again on every bind; a reused
    // cell would otherwise report the index it had before.
    tile->cellClickAction =
        WhileAlive([this, index](const Item& tapped) { OnItemClick(tapped, index); });
  }
}

void PinchItemGroup::Describe(Fields& fields) {
  fields.Add("loopListBank", loopListBank);
  fields.Add("m_gridLayoutGroup", m_gridLayoutGroup);
  fields.Add("m_ItemCellList", m_ItemCellList);
  fields.Add("m_ColorSaveLayout", m_ColorSaveLayout);
}

const ObjectTemplate& PinchItemGroup::CellTemplate() const {
  const size_t kind = m_IsColorItemIsShow ? 1 : 0;
  if (kind >= m_ItemCellList.size() || !m_ItemCellList[kind]) {
    Fail("'{}' has no cell template {}", Object().Path(), kind);
  }
  return *m_ItemCellList[kind];
}

void PinchItemGroup::OnColorClick(const std::shared_ptr<PinchColorData>& card) {
  if (card->m_isCustomItem) return;
  // Clearing the old mark first lets a second tap on the selected card end as selected: true,
  // cleared to false, toggled back to true. This relies on curColorData being the marked card,
  // since a marked card that is not curColorData would be toggled off.
  if (curColorData) curColorData->isSelect = false;
  card->isSelect = !card->isSelect;
  curColorData = card;
}

void PinchItemGroup::OnItemClick(const Item& decoration, int index) {
  // The short circuit keeps a tap to one question at a time: when the hidden-item dialog opens,
  // the buff check waits for its confirm action.
  if (!decoration->isSelected && (CheckMEEnable(decoration, index) || CheckBuff(decoration, index)))
    return;
  performItemDecClick(decoration, index);
}

bool PinchItemGroup::CheckMEEnable(const Item& decoration, int index) {
  if (SignedInUser().countryCode.empty() || !decoration->isHide()) return false;
  auto dialog =
      Question("ME_DEC_Unenable_Content", "UpdateViaCarrier_Cancle", "UpdateViaCarrier_Confirm");
  dialog->ComfirmAction = WhileAlive([this, decoration, index] {
    decoration->is_hide = PanelItemMaskStatus::Open;
    if (!CheckBuff(decoration, index)) performItemDecClick(decoration, index);
  });
  dialogId_ = MetaCommon::ShowDialog(std::move(dialog));
  return true;
}

bool PinchItemGroup::CheckBuff(const Item& decoration, int index) {
  const ItemLabel* label = decoration->label.get();
  if (!label || label->type != ItemLabelType::Buff) return false;
  // A buff label without extra data still leads to the question; with extra data, only NotOwned
  // does.
  if (label->extra && label->extra->owned != LabelExtraStatus::NotOwned) return false;
  auto dialog = Question("Gift_Dialog_Title", "Gift_TryOn", "Gift_GoGet");
  // The cancel button carries the "Gift_TryOn" text, so here cancelling goes on with the tap,
  // while confirming leaves for the native side and drops it.
  dialog->CancleAction =
      WhileAlive([this, decoration, index] { performItemDecClick(decoration, index); });
  dialog->ComfirmAction = [] { GameEntry::NativeHandle().ToNativeGotoLive(); };
  dialogId_ = MetaCommon::ShowDialog(std::move(dialog));
  return true;
}

void PinchItemGroup::performItemDecClick(const Item& decoration, int index) {
  // Checked at this point because a dialog's button can bring the tap here after the panel has
  // closed.
  if (!_pinchPanelForm || !_pinchPanelForm->IsOpen()) return;
  _pinchPanelForm->OnItemDecClick(decoration->nid, decoration, index);
  // isSelected is read after the panel has handled the tap, so a change the panel makes to it
  // during that call decides whether a background is loaded.
  if (decoration->type == Constant::NodeType::BODY || decoration->isSelected) return;
  const auto* row = FindRow<DRCharacterDec>(decoration->nid);
  if (row && row->NodeType == Constant::NodeType::BACKGROUND)
    LoadBackGround(decoration, row->AssetName);
}

}  // namespace corvane
