#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/constant.h"

namespace corvane::devhost {

/// A label's tag, numbered as in the catalogue reply.
enum class Tag { None, Hot, New, TimeLimit, Vip, Custom, Discount, Buff };

/// The terms on which the shop offers an item. Most items have none: they are free.
struct Offer {
  int price = 0;
  int fullPrice = 0;  ///< Before a discount.
  Tag tag = Tag::None;
  int buffPercent = 0;
  bool disabled = false;
  bool regionHidden = false;
};

struct Item {
  int id = 0;
  bool listed = false;
  bool isDefault = false;
  Constant::Gender gender{};
  Constant::NodeType node{};
  int subNode = 0;
  std::string asset;
  Offer offer;
};

struct ColorCard {
  int id = 0;
  std::string color;
  bool isDefault = false;
  Constant::Gender gender{};
  Constant::NodeType node{};
  int subNode = 0;
  int price = 0;
};

/// What the shop sells: the pack's items, colours and gifts, with prices and tags added.
struct Catalogue {
  /// The id under which the custom colour is owned and paid for.
  static constexpr int kColorWheel = -1;
  static constexpr int kColorWheelPrice = 200;

  /// A missing table or a bad row leaves the shop without it; the module reports those itself.
  static Catalogue Load(const std::filesystem::path& content);

  const Item* FindItem(int id) const;
  const ColorCard* FindCard(int id) const;

  std::vector<Item> items;
  std::vector<ColorCard> cards;
  std::vector<int> gifts;  ///< Action ids.
};

}  // namespace corvane::devhost
