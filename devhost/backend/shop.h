#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "backend/catalogue.h"
#include "backend/store.h"
#include "engine/core/json.h"

namespace corvane::devhost {

/// The shop as one user sees it at one moment.
class Shop {
 public:
  /// How long a buff runs once it is put to use.
  static constexpr int kBuffSeconds = 3 * 24 * 3600;

  /// `now` is Unix time.
  Shop(const Catalogue& catalogue, Store& store, std::string uid, std::int64_t now);

  Json Panels() const;
  Json ColorCards() const;
  Json ColorWheel() const;

  /// Sells all of `ids` (items, colour cards, the colour wheel) or, with a `Refusal`, none.
  /// Gives the buffs that the purchase put to use.
  Json Sell(std::span<const int> ids) const;

  /// Books what `outfit` wears that the user does not own.
  void Audit(const Json& outfit) const;
  /// Seconds left of the longest buff that `outfit` wears.
  int BuffTime(const Json& outfit) const;

 private:
  enum class BuffState { NotOwned, Owned, Used };

  bool Owns(int id) const;
  BuffState StateOfBuff(int id) const;
  int TimeLeftOfBuff(int id) const;
  Json Describe(const Item& item) const;
  Json Label(const Item& item) const;
  int Quote(int id) const;
  Json Charge(std::span<const int> ids) const;
  void AuditItem(int id) const;
  void AuditColor(const Json& entry) const;

  const Catalogue& catalogue_;
  Store& store_;
  std::string uid_;
  std::int64_t now_;
};

}  // namespace corvane::devhost
