/*
 * Works out what stands between an outfit and saving it. `CollectDues` walks the catalogue panels
 * for the presenter's gender, pairs items with worn entries, and sorts what is due into items and
 * colours that can be paid for and locked ones that block payment. Colours are looked up through
 * `FindCard`, whose cards must suit the entry's slot and gender.
 */
#include "editor/outfit_dues.h"

#include <algorithm>

#include "editor/outfit_lists.h"
#include "editor/pinch_shop_present.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

bool MustBeBought(const PinchColorData& card) { return card.price > 0 && card.status != 1; }

void AddItemDues(OutfitDues& dues, const std::shared_ptr<DecorationItem>& item) {
  const ItemLabelExtra* buff = BuffOf(*item);
  const LabelExtraStatus buffStatus = buff ? buff->owned : LabelExtraStatus::NotOwned;
  if ((item->HasPrice() && !item->IsOwned()) || buffStatus == LabelExtraStatus::Owned)
    dues.items.push_back(item);
  // A buff without a description from the back-end counts as not owned, so it lands here, and in
  // `items` too if it is priced and unowned.
  if (IsBuff(*item) && buffStatus == LabelExtraStatus::NotOwned) dues.lockedBuffs.push_back(item);
}

/// What the saved outfit has in a slot is the user's, whatever it costs today.
bool HasSavedColor(const PinchShopPresent& presenter, const PinchSelectData& entry) {
  const auto saved = FindInSlotOf(presenter.SavedList(), entry);
  return saved && EqualsIgnoringCase(ShownColor(*saved), ShownColor(entry));
}

void AddColorDues(OutfitDues& dues, const ShopOffer& offer, const PinchShopPresent& presenter,
                  const std::shared_ptr<PinchSelectData>& entry) {
  if (!entry->isEnable || entry->decColor.value_or("").empty() ||
      IsOmittedFromSaves(entry->decID) || HasSavedColor(presenter, *entry)) {
    return;
  }
  const auto card = FindCard(offer.cards, *entry);
  // A missing card does not end the check: a colour from the picker may have none and is still due
  // while the picker is locked.
  if (card && !MustBeBought(*card)) return;
  if (entry->colorSource == Constant::ColorSource::CSColorWheel) {
    if (offer.isPickerLocked) dues.lockedColors.push_back(entry);
  } else if (card) {
    dues.colors.push_back(card);
  }
}

}  // namespace

OutfitDues CollectDues(const ShopOffer& offer, const PinchShopPresent& presenter,
                       int backgroundId) {
  OutfitDues dues;
  PinchSelectList unseen = presenter.CurrentShowList;
  for (const auto& panel : offer.catalogue.panels) {
    for (const auto& item : NodesFor(*panel, presenter.Gender())) {
      const auto entry = FindWorn(unseen, item->nid);
      if (IsChosen(*panel, *item, entry != nullptr, backgroundId)) AddItemDues(dues, item);
      if (!entry) continue;
      AddColorDues(dues, offer, presenter, entry);
      // Taking the entry out keeps its colour from being counted again by a later panel or by the
      // loop below.
      std::erase(unseen, entry);
    }
  }
  // An item that is no longer on sale may still be in a colour that is.
  for (const auto& entry : unseen) AddColorDues(dues, offer, presenter, entry);
  return dues;
}

bool CardSuits(const PinchColorData& card, Constant::NodeType slot, Constant::SubNodeType subSlot,
               UserGender gender) {
  return card.faceType == slot && card.subFaceType == subSlot &&
         (card.gender == gender || card.gender == UserGender::Common);
}

std::shared_ptr<PinchColorData> FindCard(const ColorList& cards, const PinchSelectData& entry) {
  std::shared_ptr<PinchColorData> found;
  if (!entry.decColor) return found;
  for (const auto& card : cards) {
    const bool matches = CardSuits(*card, entry.NodeType, entry.subNodeType, entry.gender) &&
                         EqualsIgnoringCase(card->colorValue, *entry.decColor);
    // The first match stands until one that need not be bought replaces it: with prices 50, 0 and
    // 50, all unowned, the second card is returned.
    if (matches && (!found || !MustBeBought(*card))) found = card;
  }
  return found;
}

}  // namespace corvane
