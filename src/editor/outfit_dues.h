#pragma once

#include <memory>
#include <vector>

#include "data/catalogue.h"
#include "data/colors.h"
#include "data/outfit.h"

namespace corvane {

class PinchShopPresent;

using ColorList = std::vector<std::shared_ptr<PinchColorData>>;

/// What an outfit wears that the user does not own. Only an outfit without dues may be saved.
struct OutfitDues {
  bool CanBePaid() const { return lockedBuffs.empty() && lockedColors.empty(); }
  bool NothingToPay() const { return items.empty() && colors.empty(); }
  bool Empty() const { return CanBePaid() && NothingToPay(); }

  /// Priced items, and buffs that wait to be put to use; each once, in the catalogue's order.
  DecorationList items;
  ColorList colors;
  DecorationList lockedBuffs;    ///< To be had only in a live room.
  PinchSelectList lockedColors;  ///< Entries in a colour of the picker, which is not unlocked.
};

/// What is on sale, with what the user owns of it.
struct ShopOffer {
  const ShopPanelResponse& catalogue;
  const ColorList& cards;
  bool isPickerLocked = false;
};

/// The dues of what `presenter` holds in front of that background.
OutfitDues CollectDues(const ShopOffer& offer, const PinchShopPresent& presenter, int backgroundId);

bool CardSuits(const PinchColorData& card, Constant::NodeType slot, Constant::SubNodeType subSlot,
               UserGender gender);
/// The card of the entry's own colour, a free or owned one when there are several; or null.
std::shared_ptr<PinchColorData> FindCard(const ColorList& cards, const PinchSelectData& entry);

}  // namespace corvane
