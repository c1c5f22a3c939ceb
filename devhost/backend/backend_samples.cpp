// The users that a fresh back-end starts with.

#include <fmt/format.h>

#include <vector>

#include "backend/backend.h"
#include "engine/io/digest.h"
#include "engine/io/files.h"

namespace corvane::devhost {
namespace {

using Constant::Gender;
using Constant::NodeType;

struct Piece {
  int item;
  int card = 0;  ///< The place of its colour among the slot's cards, from 1; 0 for the default.
};

struct Look {
  int background;
  int coverItem;  ///< Its icon stands in for a photograph.
  std::vector<Piece> pieces;
};

struct Sample {
  User user;
  std::vector<int> bought;
  std::vector<int> unusedBuffs;
  std::vector<int> runningBuffs;
  std::vector<Look> history;  ///< Oldest first; the last is worn.
};

std::vector<Sample> Samples() {
  return {
      {.user = {.uid = "1001", .sex = 2, .nickname = "Mira", .birthday = "1999-04-12"},
       .bought = {20103005, 10103005},
       .unusedBuffs = {20106004, 10106004},
       .runningBuffs = {20103006, 10103006},
       .history = {{30109003, 20108001, {{20102003}, {20108001}, {20106001}}},
                   {30109002, 20103002, {{20102002}, {20103002}, {20104002}, {20106002}}}}},
      {.user = {.uid = "1002", .sex = 1, .nickname = "Theo", .birthday = "1997-09-30"},
       .bought = {10103005, 20103005},
       .unusedBuffs = {10106004, 20106004},
       .runningBuffs = {10103006, 20103006},
       .history = {{30109003, 10103002, {{10102003}, {10103002}, {10104001}, {10106001}}},
                   {30109004, 10103006, {{10102002}, {10103006}, {10104002}, {10106002}}}}},
      {.user = {.uid = "1003", .nickname = "Noor"}},
  };
}

const ColorCard* CardOf(const Catalogue& catalogue, const Item& item, int place) {
  for (const ColorCard& card : catalogue.cards) {
    const bool suits = card.gender == item.gender || card.gender == Gender::COMMON;
    if (suits && card.node == item.node && card.subNode == item.subNode && --place == 0)
      return &card;
  }
  return nullptr;
}

Json Entry(int id, const ColorCard* card) {
  return {
      {"isOpenMask", 0}, {"colorSource", 0}, {"decID", id}, {"decColor", card ? card->color : ""}};
}

/// Items that the pack lacks are left out.
Json Outfit(const Catalogue& catalogue, const Look& look, int body) {
  Json entries = Json::array({Entry(body, nullptr)});
  for (const Piece& piece : look.pieces) {
    const Item* item = catalogue.FindItem(piece.item);
    if (item) entries.push_back(Entry(item->id, CardOf(catalogue, *item, piece.card)));
  }
  return {{"decList", entries}, {"bgImageID", look.background}};
}

std::string Cover(Store& store, const std::filesystem::path& content, const Item* item) {
  if (!item) return {};
  const auto icon =
      content / "Assets/Game/UpdateOnUse/Textures/Shop/Item" / (item->asset + "_icon.png");
  return std::filesystem::exists(icon) ? "/covers/" + store.AddPicture(AsText(ReadFile(icon))) : "";
}

}  // namespace

void Backend::AddSampleUsers(const std::filesystem::path& content) {
  const auto buffEnd = static_cast<std::int64_t>(now_) + Shop::kBuffSeconds;
  for (auto& [user, bought, unusedBuffs, runningBuffs, history] : Samples()) {
    if (user.uid == "1001") {
      user.phone = kSamplePhone;
      user.passwordHash = accounts_.HashPassword(user, kSamplePassword);
    }
    store_.Put(user);
    for (const int item : bought) store_.Grant(user.uid, item);
    for (const int item : unusedBuffs) store_.Grant(user.uid, item);
    for (const int item : runningBuffs) store_.Grant(user.uid, item, buffEnd);

    const bool male = user.sex == static_cast<int>(Gender::MALE);
    const char* field = male ? "maleCfg" : "femaleCfg";
    for (const Look& look : history) {
      Json record = {{"femaleCfg", ""}, {"maleCfg", ""}, {"lastCfg", field}};
      record[field] = EncodeBase64(Outfit(catalogue_, look, male ? 10101001 : 20101001).dump());
      record["coverImg"] = Cover(store_, content, catalogue_.FindItem(look.coverItem));
      store_.AddOutfit(user.uid, record.dump());
    }
  }
}

}  // namespace corvane::devhost
