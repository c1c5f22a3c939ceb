// The users that a fresh back-end starts with.

#include <vector>

#include "backend/backend.h"
#include "engine/io/digest.h"
#include "engine/io/files.h"

namespace corvane::devhost {
namespace {

using Constant::Gender;

// What the users with a history own, for either gender. The shoes are buffs that wait to be used.
constexpr int kOwned[] = {10103005, 20103005, 10106004, 20106004};
constexpr int kRunningBuffs[] = {10103006, 20103006};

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
  std::vector<Look> history;  ///< Oldest first; the last is worn.
};

std::vector<Sample> Samples() {
  const Piece greenEyes{20111001, 5};
  const Piece honeySkin{10110001, 5};
  const Look twinTails{30109002, 20103002, {{20102004, 5}, {20103002}, {20104002}, greenEyes}};
  const Look beret{30109001, 20107001, {{20102003}, {20107001}, {20103002}, greenEyes}};
  const Look denim{30109004, 20103005, {{20102002}, {20103005}, {20104001}, greenEyes}};
  const Look cap{30109002, 10107001, {{10102002}, {10107001}, {10103002}, honeySkin}};
  const Look blazer{30109003, 10103005, {{10102003}, {10103005}, {10106002}, honeySkin}};
  const Look sweater{10109001, 10103006, {{10102002}, {10103006}, {10106002}, honeySkin}};
  return {{{.uid = "1001", .sex = 2, .nickname = "Mira", .birthday = "1999-04-12"},
           {twinTails, beret, denim}},
          {{.uid = "1002", .sex = 1, .nickname = "Theo", .birthday = "1997-09-30"},
           {cap, blazer, sweater}},
          {{.uid = "1003", .nickname = "Noor"}, {}}};
}

const ColorCard* CardOf(const Catalogue& catalogue, const Item& item, int place) {
  for (const ColorCard& card : catalogue.cards) {
    const bool suits = card.gender == item.gender || card.gender == Gender::COMMON;
    if (suits && card.node == item.node && card.subNode == item.subNode && --place == 0)
      return &card;
  }
  return nullptr;
}

/// The module fills the other slots with its defaults. Items that the pack lacks are left out.
Json Outfit(const Catalogue& catalogue, const Look& look) {
  Json entries = Json::array();
  for (const Piece& piece : look.pieces) {
    const Item* item = catalogue.FindItem(piece.item);
    if (!item) continue;
    const ColorCard* card = CardOf(catalogue, *item, piece.card);
    entries.push_back({{"isOpenMask", 0},
                       {"colorSource", 0},
                       {"decID", item->id},
                       {"decColor", card ? card->color : ""}});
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
  for (auto& [user, history] : Samples()) {
    if (user.uid == "1001") {
      user.phone = kSamplePhone;
      user.passwordHash = accounts_.HashPassword(user, accounts_.keys().samplePassword);
    }
    store_.Put(user);
    if (history.empty()) continue;
    for (const int item : kOwned) store_.Grant(user.uid, item);
    for (const int item : kRunningBuffs) store_.Grant(user.uid, item, buffEnd);

    const char* field = user.sex == static_cast<int>(Gender::MALE) ? "maleCfg" : "femaleCfg";
    for (const Look& look : history) {
      Json record = {{"femaleCfg", ""}, {"maleCfg", ""}, {"lastCfg", field}};
      record[field] = EncodeBase64(Outfit(catalogue_, look).dump());
      record["coverImg"] = Cover(store_, content, catalogue_.FindItem(look.coverItem));
      store_.AddOutfit(user.uid, record.dump());
    }
  }
}

}  // namespace corvane::devhost
