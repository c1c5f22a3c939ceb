/*
 * Draws a colour entry in a grid cell and passes on its taps. Filling the cell chooses between the
 * custom and the normal layout, then sets the colour and the price tag. The cell shares the entry
 * instead of copying it, so a selection changed elsewhere shows at the next frame without a
 * refill.
 */
#include "editor/widgets/pinch_color_panel_item.h"

#include <string>

#include "engine/scene/fields.h"
#include "shell/core/game_entry.h"

namespace corvane {

void PinchColorPanelItem::ScrollToColorItem(int cellIndex, const GridContent& content) {
  const auto card = ContentAs<PinchColorData>(content);
  // Leaves before anything is touched, so the cell goes on showing and serving its earlier entry.
  if (!card) return;
  curItem = card;
  index = cellIndex;
  const Color color = TryParseHtmlColor("#" + card->colorValue).value_or(kWhite);
  m_CustomItem->SetActive(card->m_isCustomItem);
  m_NormalItem->SetActive(!card->m_isCustomItem);
  if (card->m_isCustomItem) {
    // The tag for a free custom colour needs a panel, an offer in it and an `is_show` of 1; if one
    // is lacking, it stays hidden.
    const auto offer = pinchPanelForm ? pinchPanelForm->buyCustomColorResult : nullptr;
    const bool free = offer && offer->is_show == 1;
    m_CustomItemRoll->fillColor = color;
    m_CustomItemGoldLayout->SetActive(free);
    m_CustomItemGoldBG->SetActive(free);
    m_CustomItemGoldTV->text = GameEntry::Localized("Dec_Free");
  } else {
    // A price of 30 shows unless the status is 1, and a price of 0 never does. The text is written
    // in either case.
    const bool priced = card->status != 1 && card->price != 0;
    roundedRect->fillColor = color;
    m_NormalItemGoldLayout->SetActive(priced);
    m_NormalItemGoldBG->SetActive(priced);
    m_NormalItemGoldTV->text = std::to_string(card->price);
  }
  selectedImg->SetActive(card->isSelect);
}

void PinchColorPanelItem::onCellClick() {
  // Copies: the entry's action may refill this cell.
  const auto card = curItem;
  const auto click = cellClickAction;
  // Empty until the first colour entry has been shown.
  if (!card) return;
  if (card->action) card->action(card, index);
  if (click) click(card);
}

void PinchColorPanelItem::Describe(Fields& fields) {
  fields.Add("selectedImg", selectedImg);
  fields.Add("roundedRect", roundedRect);
  fields.Add("m_CustomItem", m_CustomItem);
  fields.Add("m_NormalItem", m_NormalItem);
  fields.Add("m_NormalItemGoldLayout", m_NormalItemGoldLayout);
  fields.Add("m_NormalItemGoldTV", m_NormalItemGoldTV);
  fields.Add("m_NormalItemGoldBG", m_NormalItemGoldBG);
  fields.Add("m_CustomItemGoldLayout", m_CustomItemGoldLayout);
  fields.Add("m_CustomItemGoldTV", m_CustomItemGoldTV);
  fields.Add("m_CustomItemGoldBG", m_CustomItemGoldBG);
  fields.Add("m_CustomItemRoll", m_CustomItemRoll);
  fields.AddHandler("onCellClick", &PinchColorPanelItem::onCellClick);
}

void PinchColorPanelItem::OnFrame() {
  if (curItem) selectedImg->SetActive(curItem->isSelect);
}

}  // namespace corvane
