#include "backend/catalogue.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/core/text.h"

namespace corvane::devhost {
namespace {

using Constant::Gender;
using Constant::NodeType;
using Row = std::vector<std::string>;
using Shelf = std::tuple<Gender, NodeType, int>;

/// The offer for the `place`-th item, from 1, among a slot's items that are no default.
struct Placement {
  NodeType node;
  int place;
  Offer offer;
};

constexpr Placement kPlacements[] = {
    {NodeType::TOP, 2, {.price = 120, .tag = Tag::Hot}},
    {NodeType::TOP, 3, {.price = 80, .fullPrice = 160}},
    {NodeType::TOP, 4, {.price = 150}},
    {NodeType::TOP, 5, {.tag = Tag::Buff, .buffPercent = 10}},
    {NodeType::BOTTOM, 2, {.price = 90, .tag = Tag::New}},
    {NodeType::BOTTOM, 3, {.price = 60}},
    {NodeType::BOTTOM, 4, {.regionHidden = true}},
    {NodeType::DRESS, 1, {.price = 260, .tag = Tag::TimeLimit}},
    {NodeType::DRESS, 2, {.price = 1800, .tag = Tag::Vip}},
    {NodeType::SHOES, 2, {.price = 70}},
    {NodeType::SHOES, 3, {.tag = Tag::Buff, .buffPercent = 5}},
    {NodeType::HATS, 2, {.price = 110, .tag = Tag::Custom}},
    {NodeType::HATS, 3, {.tag = Tag::Buff, .buffPercent = 20}},
    {NodeType::HAIRS, 3, {.tag = Tag::New}},
    {NodeType::HAIRS, 4, {.price = 100, .tag = Tag::Hot}},
    {NodeType::HAIRS, 5, {.price = 75, .fullPrice = 100, .tag = Tag::Discount}},
    {NodeType::Makeup, 3, {.price = 30}},
    {NodeType::BACKGROUND, 4, {.price = 50}},
    {NodeType::BACKGROUND, 5, {.price = 200, .disabled = true}},
};

std::vector<Row> ReadTable(const std::filesystem::path& content, const char* name,
                           std::size_t columns) {
  std::ifstream file(content / "Assets/Game/UpdateOnLoad/DataTables" / name);
  std::vector<Row> rows;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with('#')) continue;
    std::erase(line, '"');
    Row row;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) row.push_back(cell);
    if (row.size() >= columns) rows.push_back(std::move(row));
  }
  return rows;
}

template <typename T = int>
T Number(const std::string& cell) {
  return static_cast<T>(TryParseInt(cell).value_or(0));
}

bool Flag(const std::string& cell) { return EqualsIgnoringCase(cell, "true"); }

void PriceItems(std::vector<Item>& items) {
  std::map<Shelf, int> placed;
  for (Item& item : items) {
    if (!item.listed || item.isDefault) continue;
    const int place = ++placed[{item.gender, item.node, item.subNode}];
    for (const Placement& placement : kPlacements) {
      if (placement.node == item.node && placement.place == place) item.offer = placement.offer;
    }
  }
}

/// The last two cards of each palette cost coins, except skin tones.
void PriceCards(std::vector<ColorCard>& cards) {
  std::map<Shelf, int> priced;
  for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
    if (card->isDefault || card->node == NodeType::Face || card->node == NodeType::BODY) continue;
    const int fromEnd = priced[{card->gender, card->node, card->subNode}]++;
    if (fromEnd < 2) card->price = fromEnd == 0 ? 40 : 20;
  }
}

template <typename T>
const T* FindById(const std::vector<T>& list, int id) {
  const auto found = std::ranges::find(list, id, &T::id);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

Catalogue Catalogue::Load(const std::filesystem::path& content) {
  Catalogue catalogue;
  for (const Row& row : ReadTable(content, "CharacterDec.txt", 12)) {
    catalogue.items.push_back({Number(row[1]), Flag(row[3]), Number(row[4]) != 0,
                               Number<Gender>(row[5]), Number<NodeType>(row[7]), Number(row[9]),
                               row[11], Offer{}});
  }
  for (const Row& row : ReadTable(content, "DecColor.txt", 8)) {
    catalogue.cards.push_back({Number(row[1]), row[3], Flag(row[4]), Number<Gender>(row[5]),
                               Number<NodeType>(row[6]), Number(row[7])});
  }
  for (const Row& row : ReadTable(content, "GiftPose.txt", 2)) {
    catalogue.gifts.push_back(Number(row[1]));
  }
  PriceItems(catalogue.items);
  PriceCards(catalogue.cards);
  return catalogue;
}

const Item* Catalogue::FindItem(int id) const { return FindById(items, id); }

const ColorCard* Catalogue::FindCard(int id) const { return FindById(cards, id); }

}  // namespace corvane::devhost
