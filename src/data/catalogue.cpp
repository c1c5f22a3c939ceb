/*
 * Holds the catalogue's behaviour: a buff countdown driven by a timer, the choice of an item's
 * tag, copying an item, and picking the list that fits the signed-in user's gender.
 */
#include "data/catalogue.h"

#include "shell/core/user_account.h"

namespace corvane {
namespace {

bool UserIsFemale() { return SignedInUser().gender() == UserGender::Famale; }

}  // namespace

void ItemLabelExtra::CheckBuffCountdown() {
  if (countdown <= 0) return;
  // The timer is a member, so its ticks end with this record.
  timer_.emplace(
      [this] {
        if (countdown > 0) --countdown;
        if (countdown <= 0) StopCountDown();
      },
      1.0f, true);
}

void ItemLabelExtra::StopCountDown() {
  // The timer is stopped but not destroyed, because a tick calls this from inside the timer's own
  // callback.
  if (timer_) timer_->stop();
}

ItemLabelType ItemLabel::getType() const {
  const bool reduced = presentPrice > 0 && presentPrice < originalPrice;
  // With no type given, a price of 80 against 100 yields Discount; a present price of 0 does not.
  return static_cast<int>(type) <= 0 && reduced ? ItemLabelType::Discount : type;
}

std::shared_ptr<DecorationItem> DecorationItem::clone() const {
  auto copy = std::make_shared<DecorationItem>();
  copy->nid = nid;
  copy->type = type;
  copy->label = label;
  copy->nodeColor = nodeColor;
  copy->is_disabled = is_disabled;
  return copy;
}

DecorationList& PanelItem::GetCurrentNodes() { return UserIsFemale() ? femaleNodes : maleNodes; }

DecorationList& PanelSubItem::GetCurrentSubNodes() {
  return UserIsFemale() ? femaleSubNodes : maleSubNodes;
}

}  // namespace corvane
