#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "editor/outfit_dues.h"
#include "editor/pinch_pay_data.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "shell/link/avatar_replies.h"

namespace corvane {

/// The only place where the editor spends coins. It outlives the editor's visits: whenever a reply
/// comes, the balance, the host and the record of ownership are brought up to date, while tips and
/// callbacks are only for the visit that has asked.
///
/// A visit has one purchase under way at a time, and cannot buy what an earlier visit is still
/// waiting for. A refused purchase only shows the loading toast again.
class PinchCashier : public Tracked {
 public:
  /// `visit` is the editor's present visit, and must outlive the cashier.
  explicit PinchCashier(const Scope& visit) : visit_(visit) {}

  /// Whether this visit has a purchase under way.
  bool IsBusy() const;

  /// Sends the user to the recharge page when the coins do not suffice. `paid` runs on success.
  void Pay(const PinchPayList& entries, std::function<void(const PayResponse&)> paid);
  /// A failure of any kind sends the user to the recharge page. `unlocked` runs on success.
  void UnlockCustomColor(int price, std::function<void()> unlocked);

  // A reply may have been made before a purchase that has been settled since, so every catalogue
  // and card list is corrected by the receipts.

  void MarkOwned(const ShopPanelResponse& catalogue) const;
  void MarkOwned(const ColorList& cards) const;
  bool HasUnlockedCustomColor() const;
  /// For a new visit, whose requests are all younger than the receipts.
  void ForgetReceipts() { receipts_.clear(); }

  /// A purchase of an earlier visit has succeeded.
  Signal<> earlierPurchaseSettled;

 private:
  struct Goods {
    enum class Kind { Decoration, Color, CustomColor };
    Kind kind;
    int id = 0;
    bool operator==(const Goods&) const = default;
  };
  struct Purchase {
    std::vector<Goods> goods;
    int64_t price;
    std::string uid;
    Scope::Token visit;
  };
  struct Receipt {
    Goods goods;
    std::optional<int> buffSeconds;
  };
  using Ticket = std::list<Purchase>::iterator;

  /// Shows the toast and gives true when the goods cannot be bought yet.
  bool MustWait(const std::vector<Goods>& goods) const;
  Ticket Begin(std::vector<Goods> goods, int64_t price);
  /// `reply` is null for a failure. True when the visit that has asked is still on.
  bool Settle(Ticket ticket, const PayResponse* reply);
  const Receipt* FindReceipt(Goods goods) const;

  const Scope& visit_;
  std::list<Purchase> underWay_;
  std::vector<Receipt> receipts_;
};

}  // namespace corvane
