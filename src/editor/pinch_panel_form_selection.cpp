// Taps on items, and what the panel derives from the outfits: the marks and the caption.

#include <algorithm>

#include "avatar/character_buff.h"
#include "avatar/decorations.h"
#include "avatar/entity_data.h"
#include "data/tables.h"
#include "editor/outfit_lists.h"
#include "editor/pinch_panel_form.h"
#include "editor/procedure_pinch.h"
#include "engine/canvas/ui_text.h"
#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

// Turns taps on items into changes of the outfit, and derives the marks and the save button's
// caption from the result. A tap goes through OnItemDecClick to the presenter, or to
// ChooseBackground for a background, and then to Reconcile, which marks both genders' items before
// it sets the caption. The tap does not flip isSelected itself but reads it to decide between
// putting on and taking off. A tap is ignored while an item of the same slot is loading.
bool IsSlotLoading(const ShopPanelResponse& catalogue, const DRCharacterDec& row) {
  const auto panel = std::ranges::find(catalogue.panels, row.NodeType, &PanelItem::pid);
  return panel != catalogue.panels.end() &&
         std::ranges::any_of((*panel)->GetCurrentNodes(), [&](const auto& item) {
           return item->updateStatus == PanelItemLoadStatus::AssetsLoadStatus_Loading &&
                  RequireRow<DRCharacterDec>(item->nid).SubNodeType == row.SubNodeType;
         });
}

bool IsRunningBuff(const DecorationItem& item) {
  const ItemLabelExtra* buff = BuffOf(item);
  // A countdown of 0 means that the buff has run out; any other value, a negative one included,
  // counts as running.
  return buff && buff->owned == LabelExtraStatus::Used && buff->countdown != 0;
}

}  // namespace

void PinchPanelForm::OnItemDecClick(int itemID, const std::shared_ptr<DecorationItem>& item,
                                    int index) {
  const DRCharacterDec* row = FindRow<DRCharacterDec>(itemID);
  PinchShopPresent& presenter = GetPresent();
  if (!row || !_panelData || IsSlotLoading(*_panelData, *row)) return;
  // The tap may come from a dialog, and the user's gender may have been restored behind it.
  if (IsForOtherGender(*row, presenter.Gender())) return;
  ClosePaymentForms();
  // Both fields must be set before Reconcile, because DerivedCaption reads them: the first rules
  // out the "saved" caption, the second lets a free buff that was just tapped read as a save.
  untouchedSinceSave_ = false;
  tappedItem_ = itemID;
  if (row->NodeType == Constant::NodeType::BACKGROUND) {
    ToggleBackground(*row);
  } else {
    // The colour last kept on the item wins over the default one, so an item that is taken off and
    // put on again returns in the user's colour.
    const auto color = item->nodeColor ? item->nodeColor : DefaultColor();
    // The negated mark makes the tap a toggle: a selected item is taken off, another put on.
    presenter.AddItemData(row->NodeType, row->SubNodeType, itemID, !item->isSelected, color->color,
                          color->source, item->is_hide == PanelItemMaskStatus::Open);
    refreshColorDiscButtonShowAndHide(isHaveSelect());
  }
  Reconcile();
  ReportEntry(CatalogueTabButton(), OutReportFuncPanel::ORFP_Tab_Two, index);
}

void PinchPanelForm::ToggleBackground(const DRCharacterDec& row) {
  // With 4 saved and 9 chosen, a second tap on 9 returns to 4 if 9 is cancelable and otherwise
  // chooses 9 again.
  ChooseBackground(row.Id() == background_ && row.Cancelable ? savedBackground_ : row.Id());
}

void PinchPanelForm::OnSelectStatusChanged(const std::shared_ptr<PinchSelectData>& /*data*/) {
  Reconcile();
}

// A try-on that the avatar cannot show must be neither paid for nor saved.
void PinchPanelForm::OnPartFailed(const EntityShowFailed& event) {
  const auto part = event.userData.As<CharacterDecData>();
  const DRCharacterDec* row = part ? FindRow<DRCharacterDec>(part->TypeId) : nullptr;
  if (!row) return;
  // The presenter is found by the part's gender, as the failure may concern the avatar that is not
  // on show.
  PinchShopPresent& presenter = _procedurePinch->PresentOf(row->Gender);
  // Only a try-on is removed. A part that is no longer worn needs nothing, and one from the saved
  // outfit stays although it failed.
  if (!FindWorn(presenter.CurrentShowList, part->TypeId) ||
      FindWorn(presenter.SavedList(), part->TypeId))
    return;
  ClosePaymentForms();
  // The colour view may be open for the very part that is about to go, so it is dealt with before
  // the part is taken off.
  if (beforeTrialColor_) UpdateItemsByNode();
  presenter.TakeOff(part->TypeId);
  refreshColorDiscButtonShowAndHide(isHaveSelect());
}

// Can be called at any time, even before the catalogue is there. The marks come first because they
// can turn an item's status to owned, which changes the dues behind the caption.
void PinchPanelForm::Reconcile() {
  if (_panelData) {
    MarkItems(GetPresent());
    MarkItems(_procedurePinch->GetOtherPresent());
  }
  if (_currentFunctionType != FunctionType::FT_None) SetSaveBtnText(DerivedCaption());
}

void PinchPanelForm::MarkItems(const PinchShopPresent& presenter) {
  // An outfit that has not loaded would look empty and wipe the marks set by
  // UpdateDefaultSelectedData.
  if (!presenter.IsLoaded()) return;
  // An item remembers the last colour that was kept on it, not one that is only being looked at.
  const bool keepsColors = !beforeTrialColor_ && !_currentHistoryItem;
  for (const auto& panel : _panelData->panels) {
    for (const auto& item : NodesFor(*panel, presenter.Gender())) {
      const auto worn = FindWorn(presenter.CurrentShowList, item->nid);
      item->isSelected = IsChosen(*panel, *item, worn != nullptr, background_);
      // Being part of the saved outfit is taken as proof of ownership, so a priced item there
      // stops being due. Nothing here turns the status back.
      if (item->HasPrice() &&
          (item->nid == savedBackground_ || FindWorn(presenter.SavedList(), item->nid))) {
        item->status = PanelItemStatus::Owned;
      }
      // An item that is not worn keeps its remembered colour, which OnItemDecClick uses at the
      // next tap.
      if (!worn || !keepsColors) continue;
      item->nodeColor = std::make_shared<ColorItem>(worn->decColor.value_or(""), worn->colorSource);
      item->nodeColor->pinchColorData = FindCard(pinchColorDatas, *worn);
    }
  }
}

void PinchPanelForm::UpdateSelecteStatus(const UserWearingData& userWearing) {
  UpdateBuffVisiable(userWearing);
  Reconcile();
}

// These marks stand in until the presenters have loaded their outfits.
void PinchPanelForm::UpdateDefaultSelectedData(const UserWearingData& wearingData,
                                               ShopPanelResponse& panelData) {
  ForEachItem(panelData, [&](DecorationItem& item) {
    // Only adds marks and clears none; MarkItems later assigns them outright.
    item.isSelected |= FindWorn(wearingData.decList, item.nid) != nullptr;
  });
}

void PinchPanelForm::UpdateBuffVisiable(const UserWearingData& wearingBean) {
  CharacterBuff* badge = Badge();
  if (!badge || !_panelData) return;
  bool running = false;
  ForEachItem(*_panelData, [&](const DecorationItem& item) {
    // Goes by the outfit passed in, not by the one on show, so merely trying on a running buff
    // does not bring up the badge.
    running |= IsRunningBuff(item) && FindWorn(wearingBean.decList, item.nid);
  });
  running ? badge->ShowBuff() : badge->HideBuff();
}

std::string_view PinchPanelForm::DerivedCaption() const {
  if (_currentFunctionType == FunctionType::FT_Sex) return "Pinch_Sex_Button";
  if (_currentFunctionType == FunctionType::FT_History) return "Pinch_History_Button";
  const OutfitDues dues = Dues(GetPresent());
  // Putting a buff to use goes through a payment, but reads as a save while it costs nothing: a
  // button that says "save" never spends coins.
  const bool onlyTheTappedBuff = dues.colors.empty() && dues.items.size() == 1 &&
                                 dues.items[0]->nid == tappedItem_ && IsBuff(*dues.items[0]) &&
                                 !dues.items[0]->HasPrice();
  if (!dues.NothingToPay() && !onlyTheTappedBuff) return "Pay_Button";
  // Looking like the stored outfit is not enough: after an item is put on and taken off again the
  // caption reads "save", because the tap cleared untouchedSinceSave_.
  return untouchedSinceSave_ && IsShownOutfitStored() ? "Pinch_Saved_Button" : "Pinch_Save_Button";
}

void PinchPanelForm::SetSaveBtnText(std::string_view key) {
  if (auto* caption = saveButton->GetInChildren<UiText>())
    caption->text = GameEntry::Localized(key);
}

}  // namespace corvane
