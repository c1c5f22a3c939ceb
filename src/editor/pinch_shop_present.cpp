/*
 * Keeps the edited outfit and the saved one it is compared with, and announces each change to
 * listeners. Loading fills both lists and opens editing. AddItemData then changes a single slot,
 * while TakeOff builds a whole new list and gives it to Wear, which announces only the
 * differences. Saving turns the enabled entries into a stored outfit; the saved list changes
 * separately, through SetSaved.
 */
#include "editor/pinch_shop_present.h"

#include <algorithm>

#include "avatar/decorations.h"
#include "data/area.h"
#include "data/base_human.h"
#include "data/tables.h"
#include "editor/outfit_lists.h"
#include "shell/core/user_account.h"
#include "ui/meta_common_ui.h"

namespace corvane {

using Constant::ColorSource;
using Constant::NodeType;
using Constant::SubNodeType;

void PinchShopPresent::LoadUserData() {
  _selectModel->LoadUserData(false, WhileAlive([this](UserGender gender, const auto& wearing) {
                               // A save from an earlier visit may have changed the user's gender
                               // meanwhile.
                               if (gender != Gender())
                                 return LoadDefaultData(Gender(), SignedInUser().countryCode);
                               OnWearingDataLoad(gender, *wearing);
                             }));
}

void PinchShopPresent::OnWearingDataLoad(UserGender gender, UserWearingData& wearing) {
  LoadWearingData(gender, false, SignedInUser().countryCode, wearing);
}

void PinchShopPresent::LoadDefaultData(UserGender gender, std::string_view countryCode) {
  LoadWearingData(gender, false, countryCode,
                  *PinchModelBase::OrDefault(nullptr, gender, false, countryCode));
}

void PinchShopPresent::ResetNetData(PinchSelectList stored, UserGender gender,
                                    std::string_view countryCode) {
  PinchPresentBase::ResetNetData(std::move(stored), gender, countryCode);
  SwitchOffDisplaced(CurrentShowList);
  // Cloned after the displaced entries are off, so the saved outfit has the same on and off states
  // as the shown one, and later edits cannot reach into it.
  savedList_ = CloneEntries(CurrentShowList);
  isLoaded_ = true;
  FirstLoadList(CurrentShowList, Gender());
}

// Replaces the entry in the item's slot, announces it, then switches its conflicts. Taking off is
// ignored for an item that is not worn.
void PinchShopPresent::AddItemData(NodeType nodeType, SubNodeType subNodeType, int itemId,
                                   bool isSelect, std::optional<std::string> color,
                                   ColorSource source, bool isHasMask) {
  const auto worn = FindWorn(CurrentShowList, itemId);
  if (!isLoaded_ || (!isSelect && !worn)) return;
  const DRCharacterDec* row = FindRow<DRCharacterDec>(itemId);
  // A request to take off an item that is not cancelable, or has no row, puts it on again instead:
  // the entry is rebuilt, kept and announced as selected.
  const bool stays = isSelect || !row || !row->Cancelable;
  // Once the worn item has its mask flag set, the flag survives a change such as a new colour.
  const bool unmasked = isHasMask || (worn && worn->isOpenMask != 0);
  const auto entry =
      std::make_shared<PinchSelectData>(nodeType, subNodeType, itemId, std::move(color), Gender(),
                                        stays, source, true, unmasked ? 1 : 0);
  std::erase(CurrentShowList, FindInSlotOf(CurrentShowList, *entry));
  if (stays) CurrentShowList.push_back(entry);
  Notify(entry);
  // Conflicting slots go off when the item stays and come back on when it leaves.
  if (row) UpdateConfictItemEnable(row->ConflictNode, !stays);
}

void PinchShopPresent::Recolor(const PinchSelectData& entry, std::optional<std::string> color,
                               ColorSource source) {
  AddItemData(entry.NodeType, entry.subNodeType, entry.decID, true, std::move(color), source,
              entry.isOpenMask != 0);
}

void PinchShopPresent::UpdateConfictItemEnable(std::string_view conflictNode, bool enable) {
  SwitchConflicts(conflictNode, enable, [this](const auto& entry) { Notify(entry); });
}

// Defaults go first, so that the stored entries are laid over them. Entries without a local row or
// meant for the other gender are skipped.
void PinchShopPresent::ResetWearing(const UserWearingData& wearing) {
  PutOnOmittedDefaults(wearing);
  for (const auto& entry : wearing.decList) {
    const DRCharacterDec* row = FindRow<DRCharacterDec>(entry->decID);
    if (!row || IsForOtherGender(*row, Gender())) continue;
    AddItemData(row->NodeType, row->SubNodeType, entry->decID, true, entry->decColor,
                entry->colorSource, entry->isOpenMask != 0);
  }
}

// A stored outfit without hair is one that had the default hair.
void PinchShopPresent::PutOnOmittedDefaults(const UserWearingData& wearing) {
  for (const auto& base : _baseDic) {
    const auto takesItsSlot = [&](const auto& entry) {
      const DRCharacterDec* row = FindRow<DRCharacterDec>(entry->decID);
      return row && row->NodeType == base->NodeType;
    };
    if (IsOmittedFromSaves(base->decID) && std::ranges::none_of(wearing.decList, takesItsSlot)) {
      Recolor(*base, "", ColorSource::CSSelect);
    }
  }
}

void PinchShopPresent::Wear(const PinchSelectList& entries) {
  if (!isLoaded_) return;
  // The old list is kept for comparison: the first loop announces what has gone, the second what
  // is new or different.
  const PinchSelectList before = std::exchange(CurrentShowList, CloneEntries(entries));
  for (const auto& gone : before) {
    const auto successor = FindInSlotOf(CurrentShowList, *gone);
    // A slot with an enabled successor needs no removal notice, because the successor takes its
    // place.
    if (!gone->isEnable || (successor && successor->isEnable)) continue;
    // The avatar keeps a displaced part until the one that displaces it is there.
    gone->isSelecte = std::ranges::any_of(CurrentShowList, [&](const auto& entry) {
      return entry->isEnable && Displaces(*entry, *gone);
    });
    // A part that is gone but not displaced is marked enabled only if it is cancelable.
    gone->isEnable = !gone->isSelecte && RequireRow<DRCharacterDec>(gone->decID).Cancelable;
    Notify(gone);
  }
  // Loops over a copy, so a listener that changes CurrentShowList cannot invalidate the iteration.
  for (const auto& entry : PinchSelectList(CurrentShowList)) {
    if (entry->isEnable && !entry->Equals(FindWorn(before, entry->decID))) Notify(entry);
  }
}

// Works on clones, so that Wear can still compare the result with the untouched current list.
void PinchShopPresent::TakeOff(int itemId) {
  PinchSelectList entries = CloneEntries(CurrentShowList);
  const auto taken = FindWorn(entries, itemId);
  if (!taken) return;
  std::erase(entries, taken);
  auto fallback = FindInSlotOf(savedList_, *taken);
  // The saved entry returns only if it is enabled and is a different item. Taking off 7 with 5
  // saved in the slot brings back 5; with 7 itself saved, the base entry is used.
  const bool savedOneReturns = fallback && fallback->isEnable && fallback->decID != itemId;
  if (!savedOneReturns) fallback = FindInSlotOf(_baseDic, *taken);
  if (fallback) {
    entries.push_back(fallback->Clone());
    entries.back()->isEnable = true;
  }
  for (const auto& entry : PinchSelectList(entries)) {
    // When the saved item returns, nothing else is revived. Otherwise an entry that is off comes
    // back if the removed item displaced it, unless it would push out something the user is trying
    // on.
    if (savedOneReturns || entry->isEnable || !Displaces(*taken, *entry) ||
        DisplacesTryOn(*entry, entries))
      continue;
    entry->isEnable = true;
    std::erase(entries, entry);
    entries.push_back(entry);
  }
  // The revived and fallback entries may conflict with others, so displacement is settled again
  // before the list is worn.
  SwitchOffDisplaced(entries);
  Wear(entries);
}

// A try-on here is an enabled item whose id is in neither the saved outfit nor the base.
bool PinchShopPresent::DisplacesTryOn(const PinchSelectData& entry,
                                      const PinchSelectList& entries) const {
  return std::ranges::any_of(entries, [&](const auto& other) {
    const auto isListed = [&](const PinchSelectList& list) {
      return std::ranges::count(list, other->decID, &PinchSelectData::decID) > 0;
    };
    return other->isEnable && Displaces(entry, *other) && !isListed(savedList_) &&
           !isListed(_baseDic);
  });
}

// Without a saved entry in the slot, the colour becomes empty and its source CSSelect.
void PinchShopPresent::RestoreSavedColor(NodeType nodeType, SubNodeType subNodeType) {
  const auto entry = FindInSlot(CurrentShowList, nodeType, subNodeType);
  if (!entry || !entry->isEnable) return;
  const auto saved = FindInSlotOf(savedList_, *entry);
  Recolor(*entry, saved ? saved->decColor : "", saved ? saved->colorSource : ColorSource::CSSelect);
}

void PinchShopPresent::UpLoadWearing(ByteSpan previewImage, int backgroundId,
                                     std::optional<std::string> vid,
                                     OutfitUploader::Callback resetCallBack) {
  if (!isLoaded_) return;
  MetaCommon::showToast("", true, 3);
  uploader_.Save(Gender(), OutfitToStore(backgroundId).ToJson(), previewImage, std::move(vid),
                 std::move(resetCallBack));
}

// Leaves out what is switched off and the defaults that saves omit; PutOnOmittedDefaults restores
// the latter when a stored outfit is laid on.
UserWearingData PinchShopPresent::OutfitToStore(int backgroundId) const {
  UserWearingData outfit;
  outfit.bgImageID = backgroundId;
  for (const auto& entry : CurrentShowList) {
    if (!entry->isEnable || IsOmittedFromSaves(entry->decID)) continue;
    // A face without a colour of its own is preceded by the base body for the user's gender and
    // region.
    if (entry->NodeType == NodeType::Face && entry->decColor.value_or("").empty()) {
      const bool isMEArea = MetaCommon::isCounrtyInME(SignedInUser().countryCode);
      const int body =
          Constant::BaseHuman::GetBaseDecration(NodeType::BODY, Gender(), isMEArea, false);
      outfit.decList.push_back(std::make_shared<PinchSelectData>(
          NodeType::BODY, SubNodeType::None, body, entry->decColor, Gender(), true,
          static_cast<ColorSource>(entry->isOpenMask), true, 0));
    }
    outfit.decList.push_back(entry);
  }
  return outfit;
}

void PinchShopPresent::SetSaved(UserWearingData& wearing) {
  // Merged in a separate presenter, so that the outfit being edited stays as it is and its
  // listeners hear nothing.
  PinchPresentBase merged;
  merged.LoadWearingData(Gender(), false, SignedInUser().countryCode, wearing);
  SwitchOffDisplaced(merged.CurrentShowList);
  savedList_ = std::move(merged.CurrentShowList);
}

void PinchShopPresent::Notify(const std::shared_ptr<PinchSelectData>& entry) {
  OnItemSelect(entry, Gender());
  selectStatusChanged(entry);
}

}  // namespace corvane
