#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/catalogue.h"
#include "data/outfit.h"

// Questions about lists of outfit entries. An entry is worn while it is enabled; a disabled one
// only waits for the item that displaced it to go.

namespace corvane {

/// The default hair of each gender is never written into a saved outfit, so neither is its colour.
constexpr bool IsOmittedFromSaves(int decId) { return decId == 10102001 || decId == 20102001; }

PinchSelectList CloneEntries(const PinchSelectList& entries);

/// These give null when there is none.
std::shared_ptr<PinchSelectData> FindWorn(const PinchSelectList& entries, int decId);
std::shared_ptr<PinchSelectData> FindInSlot(const PinchSelectList& entries, Constant::NodeType slot,
                                            Constant::SubNodeType subSlot);
inline std::shared_ptr<PinchSelectData> FindInSlotOf(const PinchSelectList& entries,
                                                     const PinchSelectData& entry) {
  return FindInSlot(entries, entry.NodeType, entry.subNodeType);
}

/// Lets each worn entry switch off the earlier ones that it rules out.
void SwitchOffDisplaced(const PinchSelectList& entries);

/// The colour that the avatar gives the entry: its own, else its slot's default, else none.
std::string ShownColor(const PinchSelectData& entry);
/// Whether both lists wear the same items in the same colours, in any order.
bool LookAlike(const PinchSelectList& a, const PinchSelectList& b);

inline DecorationList& NodesFor(PanelItem& panel, UserGender gender) {
  return gender == UserGender::Famale ? panel.femaleNodes : panel.maleNodes;
}

/// Calls `visit(DecorationItem&)` for the items of both genders. One that both may wear comes
/// twice.
template <class Visit>
void ForEachItem(const ShopPanelResponse& catalogue, Visit visit) {
  for (const auto& panel : catalogue.panels) {
    for (const auto& item : panel->femaleNodes) visit(*item);
    for (const auto& item : panel->maleNodes) visit(*item);
  }
}

/// The default background is among every outfit's entries, so for backgrounds those do not count.
inline bool IsChosen(const PanelItem& panel, const DecorationItem& item, bool isWorn,
                     int backgroundId) {
  return panel.pid == Constant::NodeType::BACKGROUND ? item.nid == backgroundId : isWorn;
}

inline bool IsBuff(const DecorationItem& item) {
  return item.label && item.label->type == ItemLabelType::Buff;
}
/// Null unless the item is a buff that the back-end has described.
inline ItemLabelExtra* BuffOf(const DecorationItem& item) {
  return IsBuff(item) ? item.label->extra.get() : nullptr;
}

}  // namespace corvane
