/*
 * Buys decorations, colours and the custom colour, and remembers what was bought. A purchase
 * passes `MustWait`, is entered in `underWay_` by `Begin`, goes out through the web service, and
 * is taken off by `Settle` when the answer comes. A success takes the price from the user's coins
 * and leaves receipts, which the `MarkOwned` methods apply to the catalogue and the colour cards.
 * The visit token decides whether tips and callbacks still run.
 */
#include "editor/pinch_cashier.h"

#include <algorithm>

#include "editor/outfit_lists.h"
#include "engine/core/log.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"
#include "shell/link/native_handle_component.h"
#include "shell/link/web_service.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

void ShowTip(std::string_view key) { MetaCommon::ShowTip(GameEntry::Localized(key)); }

// Ids 12 and 7 give `12,7`; an empty list gives an empty text.
std::string JoinIds(const PinchPayList& entries) {
  std::string ids;
  for (const PinchPayItemData& entry : entries)
    ids += (ids.empty() ? "" : ",") + std::to_string(entry.Id());
  return ids;
}

}  // namespace

// Purchases from earlier visits do not count, because their visit token has expired.
bool PinchCashier::IsBusy() const {
  return std::ranges::any_of(underWay_,
                             [](const Purchase& purchase) { return !purchase.visit.expired(); });
}

void PinchCashier::Pay(const PinchPayList& entries, std::function<void(const PayResponse&)> paid) {
  std::vector<Goods> goods;
  for (const PinchPayItemData& entry : entries) {
    goods.push_back({entry.isColor() ? Goods::Kind::Color : Goods::Kind::Decoration, entry.Id()});
  }
  if (MustWait(goods)) return;
  const int64_t price = TotalPrice(entries);
  // A balance equal to the price is enough; with less, no purchase is begun and no request is
  // sent.
  if (SignedInUser().coinNumber() < price) {
    ShowTip("Pay_Coin_UnEnougn");
    return GameEntry::NativeHandle().ToNativeRechargePage();
  }
  const auto onReply = [this, ticket = Begin(std::move(goods), price), paid = std::move(paid)](
                           const std::shared_ptr<PayResponse>& record,
                           const std::optional<WebError>& error) {
    const PayResponse reply = record ? *record : PayResponse();
    if (error) LogInfo("jox pay failed errorCode{}", error->errorCode);
    // Settling comes before the tips and the callback, so a success is booked even when the visit
    // is over and those are skipped.
    if (!Settle(ticket, error ? nullptr : &reply)) return;
    if (error) return ShowTip("Pay_Failed");
    ShowTip(reply.buffinfo.empty() ? "Pay_Success" : "Gift_Saved_Tip");
    paid(reply);
  };
  WebService::ShareInstence().PaymentForDecs(JoinIds(entries), WhileAlive(onReply));
}

void PinchCashier::UnlockCustomColor(int price, std::function<void()> unlocked) {
  const std::vector<Goods> goods{{Goods::Kind::CustomColor}};
  if (MustWait(goods)) return;
  // A negative price counts as 0, so that settling cannot add coins.
  const auto onReply = [this, ticket = Begin(goods, std::max(price, 0)),
                        unlocked = std::move(unlocked)](const auto& /*record*/,
                                                        const std::optional<WebError>& error) {
    const PayResponse noBuffs;
    if (!Settle(ticket, error ? nullptr : &noBuffs)) return;
    if (error) {
      GameEntry::NativeHandle().ToNativeRechargePage();
      return ShowTip("Pay_Failed");
    }
    ShowTip("COLOR_UNLOCK_SUCCESS");
    unlocked();
  };
  WebService::ShareInstence().BuyCustomColor(SignedInUser().uid(), WhileAlive(onReply));
}

bool PinchCashier::MustWait(const std::vector<Goods>& goods) const {
  // Goods that this user ordered in an earlier visit and that are still unanswered block a new
  // order of the same goods, which could otherwise be paid for twice.
  const bool wait = IsBusy() || std::ranges::any_of(underWay_, [&](const Purchase& purchase) {
                      return purchase.uid == SignedInUser().uid() &&
                             std::ranges::find_first_of(goods, purchase.goods) != goods.end();
                    });
  if (wait) MetaCommon::showToast("", false, 3);
  return wait;
}

PinchCashier::Ticket PinchCashier::Begin(std::vector<Goods> goods, int64_t price) {
  MetaCommon::showToast("", false, 3);
  return underWay_.insert(underWay_.end(),
                          {std::move(goods), price, SignedInUser().uid(), visit_.GetToken()});
}

bool PinchCashier::Settle(Ticket ticket, const PayResponse* reply) {
  // The entry is moved out first, since `erase` destroys it and invalidates the ticket; a ticket
  // can therefore be settled just once.
  const Purchase purchase = std::move(*ticket);
  underWay_.erase(ticket);
  CurrentUser& user = SignedInUser();
  // The signed-in user is no longer the buyer, so neither the balance nor the receipts may change.
  if (purchase.uid != user.uid()) return false;
  const bool sameVisit = !purchase.visit.expired();
  if (sameVisit) MetaCommon::hideToast();
  if (!reply) return sameVisit;

  // With 30 coins and a price of 50 the balance stops at 0. It is set before the host is told,
  // which is sent the new number.
  user.setCoinNumber(static_cast<int>(std::max<int64_t>(user.coinNumber() - purchase.price, 0)));
  GameEntry::NativeHandle().SyncUserCoinToNative(user.coinNumber());
  for (const Goods& goods : purchase.goods) {
    const auto buff = std::ranges::find(reply->buffinfo, goods.id, &ItemInfo::itemid);
    receipts_.push_back(
        {goods, buff == reply->buffinfo.end() ? std::nullopt : std::optional(buff->elapsed_time)});
  }
  // Raised after the receipts are in, so that a listener that calls `MarkOwned` finds them.
  if (!sameVisit) earlierPurchaseSettled();
  return sameVisit;
}

const PinchCashier::Receipt* PinchCashier::FindReceipt(Goods goods) const {
  const auto found = std::ranges::find(receipts_, goods, &Receipt::goods);
  return found == receipts_.end() ? nullptr : &*found;
}

void PinchCashier::MarkOwned(const ShopPanelResponse& catalogue) const {
  ForEachItem(catalogue, [this](DecorationItem& item) {
    const Receipt* receipt = FindReceipt({Goods::Kind::Decoration, item.nid});
    if (!receipt) return;
    item.status = PanelItemStatus::Owned;
    ItemLabelExtra* buff = BuffOf(item);
    // A buff already in use keeps its present countdown.
    if (!buff || buff->owned == LabelExtraStatus::Used) return;
    // Also when the reply has not said for how long: an unused buff would be paid for again.
    buff->owned = LabelExtraStatus::Used;
    buff->countdown = receipt->buffSeconds.value_or(buff->countdown);
    buff->CheckBuffCountdown();
  });
}

void PinchCashier::MarkOwned(const ColorList& cards) const {
  for (const auto& card : cards) {
    // Status 1 makes `CollectDues` leave the card out.
    if (FindReceipt({Goods::Kind::Color, card->colorId})) card->status = 1;
  }
}

bool PinchCashier::HasUnlockedCustomColor() const {
  return FindReceipt({Goods::Kind::CustomColor}) != nullptr;
}

}  // namespace corvane
