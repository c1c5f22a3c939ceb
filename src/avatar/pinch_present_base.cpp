/*
 * Works out what an avatar wears from two sources, the base decorations of its gender and area and
 * a stored outfit. `LoadWearingData` fills `_baseDic` through `LoadBaseData`, then hands the
 * usable stored items to `ResetNetData`, which copies the base into `CurrentShowList` and merges
 * the items one by one. Conflicts never remove an entry; they only turn its `isEnable` off or on,
 * following the `ConflictNode` text of the table rows. The base has to be loaded before
 * `ResetNetData` runs, since that reads `_baseDic` and, in `PinchSinglePresent`, `curGender`.
 */
#include "avatar/pinch_present_base.h"

#include <algorithm>

#include "avatar/decorations.h"
#include "data/area.h"
#include "data/base_human.h"
#include "engine/core/error.h"

namespace corvane {
namespace {

using Constant::ColorSource;
using Constant::NodeType;
using Constant::SubNodeType;

// Compares the slot alone and not the sub-slot, so of several entries in one slot the first is
// found. Gives the end iterator when there is none.
template <class List>
auto FindSlot(List& list, NodeType slot) {
  return std::ranges::find(list, slot, [](const auto& entry) { return entry->NodeType; });
}

std::shared_ptr<PinchSelectData> WornEntry(NodeType slot, SubNodeType subSlot, int id,
                                           std::optional<std::string> color, UserGender gender,
                                           ColorSource source = ColorSource::CSSelect) {
  return std::make_shared<PinchSelectData>(slot, subSlot, id, std::move(color), gender, true,
                                           source, true, 0);
}

}  // namespace

PinchPresentBase::PinchPresentBase()
    : bgImageID(Constant::BaseHuman::GetBaseDecration(NodeType::BACKGROUND, UserGender::Common,
                                                      false, false)) {}

void PinchPresentBase::LoadWearingData(UserGender gender, bool useBSModel,
                                       std::string_view countryCode, UserWearingData& outfit) {
  // Has to be emptied before `LoadBaseData`: `FillBase` throws on an id that is already there, so
  // a second load would fail on its first repeated id.
  _baseDic.clear();
  bgImageID = outfit.bgImageID;
  LoadBaseData(gender, useBSModel, countryCode);
  PinchSelectList stored;
  for (const auto& item : outfit.decList) {
    const DRCharacterDec* row = FindRow<DRCharacterDec>(item->decID);
    // A body of either gender will do, since it gives only its colour.
    if (!row || (IsForOtherGender(*row, gender) && row->NodeType != NodeType::BODY)) continue;
    // The items are shared with `outfit`, so this writes into the caller's outfit too.
    item->NodeType = row->NodeType;
    item->subNodeType = row->SubNodeType;
    item->gender = gender;
    stored.push_back(item);
  }
  ResetNetData(std::move(stored), gender, countryCode);
}

void PinchPresentBase::LoadBaseData(UserGender gender, bool useBSModel,
                                    std::string_view countryCode) {
  curGender = gender;
  const bool isMEArea = MetaCommon::isCounrtyInME(countryCode);
  // For a gender that is neither of these two the base stays empty, and the avatar wears just what
  // is stored.
  if (gender == UserGender::Famale)
    FillBase(Constant::BaseHuman::FemaleBaseList(useBSModel, isMEArea), gender);
  if (gender == UserGender::Male)
    FillBase(Constant::BaseHuman::MaleBaseList(useBSModel, isMEArea), gender);
}

void PinchPresentBase::FillBase(std::span<const int> ids, UserGender gender) {
  for (const int id : ids) {
    const DRCharacterDec* row = FindRow<DRCharacterDec>(id);
    if (!row) continue;
    if (std::ranges::any_of(_baseDic, [id](const auto& entry) { return entry->decID == id; }))
      Fail("the base list repeats the decoration {}", id);
    _baseDic.push_back(WornEntry(row->NodeType, row->SubNodeType, id, "", gender));
  }
}

void PinchPresentBase::ResetNetData(PinchSelectList stored, UserGender gender,
                                    std::string_view countryCode) {
  // Copies the pointers, not the entries, so switching a base entry here also changes it in
  // `_baseDic`. An entry may thus still be off from an earlier reset, until its turn in the loop
  // turns it on.
  CurrentShowList = _baseDic;
  // The base goes on item by item like a stored outfit, so that the dress of an area takes off the
  // tops and bottoms that lead its list. As there, a later item is worn even if an earlier one had
  // switched it off.
  for (const auto& entry : _baseDic) {
    entry->isEnable = true;
    SwitchOffConflictsOf(*entry);
  }
  // Goes before the merge because it looks up the base body in `CurrentShowList` and rewrites
  // `stored`.
  ApplyBodyRule(stored, gender, countryCode);
  for (const auto& item : stored) Merge(*item);
}

void PinchPresentBase::ApplyBodyRule(PinchSelectList& stored, UserGender gender,
                                     std::string_view countryCode) const {
  const auto storedBody = FindSlot(stored, NodeType::BODY);
  if (storedBody == stored.end()) return;
  // Copied out first, since the erasing below invalidates `storedBody`.
  const std::optional<std::string> skin = (*storedBody)->decColor;
  // All of them: a second stored body must not take the place of the base body either.
  std::erase_if(stored, [](const auto& item) { return item->NodeType == NodeType::BODY; });

  // A body colour without a stored face would leave the face in its base colour, so a face in the
  // same colour is added.
  if (!skin.value_or("").empty() && FindSlot(stored, NodeType::Face) == stored.end()) {
    const int face = Constant::BaseHuman::GetBaseDecration(
        NodeType::Face, gender, MetaCommon::isCounrtyInME(countryCode), false);
    stored.push_back(WornEntry(NodeType::Face, SubNodeType::None, face, skin, gender));
  }
  // The base body returns with the stored colour, last in the list and so merged after everything
  // else. When the base has no body, none is worn.
  if (const auto base = FindSlot(CurrentShowList, NodeType::BODY); base != CurrentShowList.end()) {
    stored.push_back(WornEntry(NodeType::BODY, SubNodeType::None, (*base)->decID, skin, gender,
                               static_cast<ColorSource>((*base)->isOpenMask)));
  }
}

void PinchPresentBase::Merge(const PinchSelectData& item) {
  // Slot and sub-slot must both match. The old entry goes and the new one is appended, so merging
  // a new B into A, B, C gives A, C, B. Of two stored items for the same place, the later one
  // stays.
  const auto replaced = std::ranges::find_if(CurrentShowList, [&](const auto& entry) {
    return entry->NodeType == item.NodeType && entry->subNodeType == item.subNodeType;
  });
  if (replaced != CurrentShowList.end()) CurrentShowList.erase(replaced);
  // A clone, so that switching it later leaves the stored outfit's item alone.
  CurrentShowList.push_back(item.Clone());
  SwitchOffConflictsOf(item);
}

void PinchPresentBase::SwitchOffConflictsOf(const PinchSelectData& item) {
  if (const DRCharacterDec* row = FindRow<DRCharacterDec>(item.decID))
    SwitchConflicts(row->ConflictNode, false);
}

void PinchPresentBase::SwitchConflicts(std::string_view conflictNode, bool enable,
                                       const EntryChanged& changed) {
  if (conflictNode.empty()) return;
  // Runs over a copy so that `changed` may alter the list meanwhile. The entries are shared, so
  // flags set by deeper calls are still seen here.
  for (const auto& entry : PinchSelectList(CurrentShowList)) {
    if (!ConflictNames(conflictNode, entry->NodeType) || entry->isEnable == enable) continue;
    if (enable && IsDisplaced(*entry)) continue;
    // Set before the call below, which asks what is still worn. Say A names B, and B names C:
    // putting on A turns B off, then C on unless something worn displaces it. With B still on, B
    // itself could hold C back.
    entry->isEnable = enable;
    if (changed) changed(entry);
    if (const DRCharacterDec* row = FindRow<DRCharacterDec>(entry->decID))
      SwitchConflicts(row->ConflictNode, !enable, changed);
  }
}

bool PinchPresentBase::IsDisplaced(const PinchSelectData& entry) const {
  // The entry is told apart by address, so it must be the one in the list and not a clone. Entries
  // that are off displace nothing.
  return std::ranges::any_of(CurrentShowList, [&](const auto& other) {
    return other.get() != &entry && other->isEnable && Displaces(*other, entry);
  });
}

void PinchSinglePresent::ResetNetData(PinchSelectList stored, UserGender gender,
                                      std::string_view countryCode) {
  // The list must be complete before the signal goes out, because subscribers get it by reference
  // as it stands then.
  PinchPresentBase::ResetNetData(std::move(stored), gender, countryCode);
  FirstLoadList(CurrentShowList, curGender);
}

}  // namespace corvane
