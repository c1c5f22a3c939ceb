#include "backend/shop.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "backend/refusal.h"

namespace corvane::devhost {
namespace {

using Constant::Gender;
using Constant::NodeType;
using Kind = LedgerEntry::Kind;

constexpr NodeType kPanelOrder[] = {
    NodeType::TOP,   NodeType::BOTTOM, NodeType::DRESS,      NodeType::SHOES,
    NodeType::SOCKS, NodeType::HATS,   NodeType::BACKGROUND, NodeType::BODY,
    NodeType::HAIRS, NodeType::Face,   NodeType::Eye,        NodeType::Eyebrow,
    NodeType::Nose,  NodeType::Mouth,  NodeType::Ear,        NodeType::Makeup};
constexpr std::int64_t kDay = 24 * 3600;

bool IsBuff(const Item* item) { return item && item->offer.tag == Tag::Buff; }

bool Suits(Gender offered, Gender wearer) { return offered == wearer || offered == Gender::COMMON; }

}  // namespace

Shop::Shop(const Catalogue& catalogue, Store& store, std::string uid, std::int64_t now)
    : catalogue_(catalogue), store_(store), uid_(std::move(uid)), now_(now) {}

Json Shop::Panels() const {
  Json panels = Json::array();
  for (const NodeType node : kPanelOrder) {
    Json male = Json::array();
    Json female = Json::array();
    for (const Item& item : catalogue_.items) {
      if (!item.listed || item.node != node) continue;
      const Json entry = Describe(item);
      if (Suits(item.gender, Gender::MALE)) male.push_back(entry);
      if (Suits(item.gender, Gender::FEMALE)) female.push_back(entry);
    }
    if (male.empty() && female.empty()) continue;
    panels.push_back({{"pid", node}, {"maleNodes", male}, {"femaleNodes", female}});
  }
  return panels;
}

Json Shop::ColorCards() const {
  Json cards = Json::array();
  for (const ColorCard& card : catalogue_.cards) {
    const bool owned = card.price > 0 && Owns(card.id);
    cards.push_back({{"colorId", card.id}, {"price", card.price}, {"status", owned ? 1 : 0}});
  }
  return {{"color_list", cards}};
}

Json Shop::ColorWheel() const {
  return {{"is_show", Owns(Catalogue::kColorWheel) ? 1 : 0},
          {"price", Catalogue::kColorWheelPrice}};
}

Json Shop::Sell(std::span<const int> ids) const {
  Json buffs;
  try {
    store_.Transact([&] { buffs = Charge(ids); });
  } catch (const Refusal&) {
    for (const int id : ids) store_.Book({uid_, Kind::Refused, id});
    throw;
  }
  return buffs;
}

void Shop::Audit(const Json& outfit) const {
  for (const Json& entry : outfit.value("decList", Json::array())) {
    AuditItem(entry.value("decID", 0));
    AuditColor(entry);
  }
  AuditItem(outfit.value("bgImageID", 0));
}

int Shop::BuffTime(const Json& outfit) const {
  int longest = 0;
  for (const Json& entry : outfit.value("decList", Json::array())) {
    longest = std::max(longest, TimeLeftOfBuff(entry.value("decID", 0)));
  }
  return longest;
}

bool Shop::Owns(int id) const { return store_.Holding(uid_, id).has_value(); }

Shop::BuffState Shop::StateOfBuff(int id) const {
  if (store_.Holding(uid_, id) == 0) return BuffState::Owned;
  return TimeLeftOfBuff(id) > 0 ? BuffState::Used : BuffState::NotOwned;
}

int Shop::TimeLeftOfBuff(int id) const {
  return static_cast<int>(std::max(store_.Holding(uid_, id).value_or(0), now_) - now_);
}

Json Shop::Describe(const Item& item) const {
  const Offer& offer = item.offer;
  Json entry = {{"nid", item.id},
                {"type", item.node},
                {"status", offer.price > 0 && Owns(item.id) ? 1 : 0},
                {"is_disabled", offer.disabled ? 1 : 0},
                {"is_hide", offer.regionHidden ? 2 : 1}};
  if (offer.price > 0 || offer.tag != Tag::None) entry["label"] = Label(item);
  return entry;
}

Json Shop::Label(const Item& item) const {
  const Offer& offer = item.offer;
  const bool limited = offer.tag == Tag::TimeLimit;
  Json label = {{"type", offer.tag},
                {"startTime", limited ? now_ - kDay : 0},
                {"endTime", limited ? now_ + 2 * kDay + kDay / 2 : 0},
                {"nvip", offer.tag == Tag::Vip ? 1 : 0},
                {"presentPrice", offer.price},
                {"originalPrice", std::max(offer.price, offer.fullPrice)}};
  if (IsBuff(&item)) {
    label["extra"] = {{"countdown", TimeLeftOfBuff(item.id)},
                      {"owned", StateOfBuff(item.id)},
                      {"buff", offer.buffPercent}};
  }
  return label;
}

int Shop::Quote(int id) const {
  const Item* item = catalogue_.FindItem(id);
  if (IsBuff(item)) {
    if (StateOfBuff(id) == BuffState::Owned) return item->offer.price;
    throw Refusal(Refusal::kBadRequest, fmt::format("no unused buff {} is owned", id));
  }
  if (Owns(id)) throw Refusal(Refusal::kAlreadyOwned, fmt::format("{} is already owned", id));
  if (id == Catalogue::kColorWheel) return Catalogue::kColorWheelPrice;
  if (item && !item->offer.disabled) return item->offer.price;
  if (const ColorCard* card = catalogue_.FindCard(id)) return card->price;
  throw Refusal(Refusal::kBadRequest, fmt::format("{} is not for sale", id));
}

Json Shop::Charge(std::span<const int> ids) const {
  User user = store_.FindUser(uid_).value_or(User{uid_});
  Json buffs = Json::array();
  for (const int id : ids) {
    const int price = Quote(id);
    if (price > user.coins) throw Refusal(Refusal::kTooFewCoins, "too few coins");
    user.coins -= price;
    store_.Book({uid_, Kind::Charged, id, price});
    const bool buff = IsBuff(catalogue_.FindItem(id));
    store_.Grant(uid_, id, buff ? now_ + kBuffSeconds : 0);
    if (!buff) continue;
    buffs.push_back(
        {{"itemid", id}, {"after_expiration", 0}, {"afternum", 0}, {"elapsed_time", kBuffSeconds}});
  }
  store_.Put(user);
  return buffs;
}

void Shop::AuditItem(int id) const {
  const Item* item = catalogue_.FindItem(id);
  if (item && (item->offer.price > 0 || IsBuff(item)) && !Owns(id)) {
    store_.Book({uid_, Kind::SavedUnpaid, id});
  }
}

void Shop::AuditColor(const Json& entry) const {
  const Item* item = catalogue_.FindItem(entry.value("decID", 0));
  const Json color = entry.value("decColor", Json());
  if (!item || !color.is_string() || color == "") return;

  int unpaid = entry.value("colorSource", 0) == 1 ? Catalogue::kColorWheel : 0;
  for (const ColorCard& card : catalogue_.cards) {
    if (card.node != item->node || card.subNode != item->subNode) continue;
    if (color != card.color || !Suits(card.gender, item->gender)) continue;
    if (card.price == 0 || Owns(card.id)) return;
    if (unpaid == 0) unpaid = card.id;
  }
  if (unpaid != 0 && !Owns(unpaid)) store_.Book({uid_, Kind::SavedUnpaid, unpaid});
}

}  // namespace corvane::devhost
