/*
 * Searches, compares and adjusts lists of outfit entries. Lookups return the list's own shared
 * entries, so a change made through the result shows in the list, while `CloneEntries` makes new
 * ones through `Clone`. `LookAlike` compares by `ShownColor`, so an entry without a colour equals
 * one that names the default.
 */
#include "editor/outfit_lists.h"

#include <algorithm>

#include "avatar/decorations.h"
#include "data/tables.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

template <class Predicate>
std::shared_ptr<PinchSelectData> FindFirst(const PinchSelectList& entries, Predicate matches) {
  const auto found =
      std::ranges::find_if(entries, [&](const auto& entry) { return matches(*entry); });
  return found == entries.end() ? nullptr : *found;
}

bool WearsAllOf(const PinchSelectList& entries, const PinchSelectList& wanted) {
  return std::ranges::all_of(wanted, [&](const auto& entry) {
    if (!entry->isEnable) return true;
    const auto worn = FindWorn(entries, entry->decID);
    return worn && EqualsIgnoringCase(ShownColor(*worn), ShownColor(*entry));
  });
}

}  // namespace

PinchSelectList CloneEntries(const PinchSelectList& entries) {
  PinchSelectList copies;
  for (const auto& entry : entries) copies.push_back(entry->Clone());
  return copies;
}

std::shared_ptr<PinchSelectData> FindWorn(const PinchSelectList& entries, int decId) {
  return FindFirst(entries,
                   [decId](const auto& entry) { return entry.decID == decId && entry.isEnable; });
}

// Disabled entries count here too, unlike in `FindWorn`.
std::shared_ptr<PinchSelectData> FindInSlot(const PinchSelectList& entries, Constant::NodeType slot,
                                            Constant::SubNodeType subSlot) {
  return FindFirst(entries, [=](const auto& entry) {
    return entry.NodeType == slot && entry.subNodeType == subSlot;
  });
}

void SwitchOffDisplaced(const PinchSelectList& entries) {
  // Going from the last entry to the first means that one already switched off rules out nothing
  // itself: if the third displaces the second and the second would displace the first, the first
  // stays on.
  for (auto later = entries.rbegin(); later != entries.rend(); ++later) {
    if (!(*later)->isEnable) continue;
    for (auto earlier = std::next(later); earlier != entries.rend(); ++earlier) {
      if (Displaces(**later, **earlier)) (*earlier)->isEnable = false;
    }
  }
}

std::string ShownColor(const PinchSelectData& entry) {
  if (entry.decColor && !entry.decColor->empty()) return *entry.decColor;
  const DRCharacterDec* row = FindRow<DRCharacterDec>(entry.decID);
  const DRDecColor* fallback = row ? FindDefaultColor(*row, entry.gender) : nullptr;
  return fallback ? fallback->Color : "";
}

// One direction is not enough: a list with items 1 and 2 wears all of a list with just 1, but not
// the reverse.
bool LookAlike(const PinchSelectList& a, const PinchSelectList& b) {
  return WearsAllOf(a, b) && WearsAllOf(b, a);
}

}  // namespace corvane
