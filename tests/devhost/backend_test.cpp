/*
 * Tests the development backend by sending it the requests a client would, as JSON through Answer,
 * and reading back replies, coins and the ledger. The shop side covers catalogue contents,
 * purchases, buffs, saved outfits and cover pictures; the account side covers signed requests,
 * sign-in and tokens on the same store. State lives in a temporary data folder, so a test can
 * reopen the backend to see what outlasts a run. Unless a test signs in someone else, user 1001 is
 * acting.
 */
#include "backend/backend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "engine/io/digest.h"
#include "support/paths.h"

namespace corvane::devhost {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = LedgerEntry::Kind;

class BackendTest : public testing::Test {
 protected:
  BackendTest() { Reopen(); }

  // Destroys the running backend before building the next on the same data folder, so only what
  // was written to disk is still known afterwards.
  void Reopen() { backend.emplace(ContentFolder(), data.Path()); }

  Json Call(const std::string& name, const Json& parameters = nullptr) {
    return ParseJson(backend->Answer("veltrin/v1/virtual/" + name, parameters.dump()).body);
  }

  // Sends the ids as one comma-separated text and returns the reply's status, where 200 means that
  // the purchase went through.
  int Buy(std::initializer_list<int> ids) {
    return Call("buyDress", {{"dress_ids", fmt::format("{}", fmt::join(ids, ","))}})["status"];
  }

  // Stores the outfit in the female slot, so colours chosen for it should not be limited to men. A
  // failed assertion ends only this helper, not the test that called it.
  void Save(const Json& outfit, const std::string& cover = {}) {
    const Json record = {
        {"femaleCfg", EncodeBase64(outfit.dump())}, {"lastCfg", "femaleCfg"}, {"coverImg", cover}};
    ASSERT_EQ(Call("setConfigs", {{"content", record.dump()}})["status"], 200);
  }

  // Expects the catalogue to hold an item with the tag; the first one found is used.
  int ItemTagged(Tag tag) {
    const auto& items = backend->catalogue().items;
    return std::ranges::find(items, tag, [](const Item& item) { return item.offer.tag; })->id;
  }

  int PriceOf(int id) { return backend->catalogue().FindItem(id)->offer.price; }

  // Declared before the backend, so the folder is removed only after the backend that uses it is
  // gone.
  TempFolder data;
  std::optional<Backend> backend;
};

std::set<std::string> CasesOf(const Json& item) {
  std::set<std::string> cases;
  // A missing label reads as an empty one, which makes the item "free" with "tag 0".
  const Json label = item.value("label", Json::object());
  const int price = label.value("presentPrice", 0);
  // The price is tested first, so a free item is never counted as owned, whatever its status says.
  cases.insert(price == 0 ? "free" : item["status"] == 1 ? "owned" : "priced");
  cases.insert("tag " + label.value("type", Json(0)).dump());
  if (price < label.value("originalPrice", 0)) cases.insert("discounted");
  if (label.value("endTime", 0L) > 0) cases.insert("time-limited");
  if (label.contains("extra")) cases.insert("buff " + label["extra"]["owned"].dump());
  if (item["is_disabled"] != 0) cases.insert("disabled");
  if (item["is_hide"] == 2) cases.insert("hidden");
  return cases;
}

TEST_F(BackendTest, TheCatalogueHasEveryCaseForEachGender) {
  const Json panels = Call("getConfigs")["data"]["panels"];
  for (const char* list : {"maleNodes", "femaleNodes"}) {
    std::set<std::string> cases;
    for (const Json& panel : panels) {
      for (const Json& item : panel[list]) cases.merge(CasesOf(item));
    }
    // The match is exact in both directions: a missing case fails, and so does a new one, such as
    // a tag 8, until it is listed here.
    EXPECT_THAT(cases, testing::UnorderedElementsAre("free", "priced", "owned", "discounted",
                                                     "time-limited", "disabled", "hidden", "buff 0",
                                                     "buff 1", "buff 2", "tag 0", "tag 1", "tag 2",
                                                     "tag 3", "tag 4", "tag 5", "tag 6", "tag 7"))
        << list;
  }
  std::set<bool> pricedCards;
  const Json cards = Call("color_card_list")["data"]["color_list"];
  for (const Json& card : cards) pricedCards.insert(card["price"] > 0);
  // Size 2 means that both true and false occurred, that is, priced cards and free ones.
  EXPECT_EQ(pricedCards.size(), 2u);
}

TEST_F(BackendTest, TheSampleUsersOwnWhatTheyWearAndOnlyOneWearsABuff) {
  for (const std::string uid : {"1001", "1002"}) {
    backend->SignIn(uid);
    const Json record = Call("userConfigs", {{"uid", uid}})["data"];
    EXPECT_EQ(record["extend"]["buff_max_countdown"] > 0, uid == "1002");
    const Json history = Call("historyConfigs", {{"userid", uid}})["data"];
    // Saving an outfit again records whatever in it is not owned, so the empty ledger below shows
    // that the samples wear only what they own.
    for (const Json& earlier : history) Call("setConfigs", {{"content", earlier.dump()}});
  }
  EXPECT_THAT(backend->store().Ledger(), IsEmpty());
  EXPECT_TRUE(backend->SavedOutfit("1003").empty());
}

TEST_F(BackendTest, APurchaseIsChargedWholeAndOnceOrNotAtAll) {
  const int cheap = ItemTagged(Tag::Hot);
  // One item of the two could be bought alone, but the order is refused as a whole. The same holds
  // for a repeated id and for the unknown id 7, so all 1000 coins are still there.
  EXPECT_EQ(Buy({cheap, ItemTagged(Tag::Vip)}), 10008);
  EXPECT_NE(Buy({cheap, cheap}), 200);
  EXPECT_NE(Buy({cheap, 7}), 200);
  EXPECT_EQ(backend->CurrentUser().coins, 1000);

  EXPECT_EQ(Buy({cheap}), 200);
  Reopen();
  // Ownership has to come from disk here, as the backend was reopened since the purchase.
  EXPECT_NE(Buy({cheap}), 200);
  EXPECT_EQ(backend->CurrentUser().coins, 1000 - PriceOf(cheap));
  auto charges = backend->store().Ledger();
  // Refused attempts are recorded as well; without them exactly one charge must remain.
  std::erase_if(charges, [](const LedgerEntry& entry) { return entry.kind == Kind::Refused; });
  EXPECT_THAT(charges, ElementsAre(LedgerEntry{"1001", Kind::Charged, cheap, PriceOf(cheap)}));
}

TEST_F(BackendTest, OnlyAnOwnedBuffCanBePutToUseAndItRunsOut) {
  const int owned = 20106004;
  backend->SignIn("1003");
  // User 1003 does not own the buff, and buying cannot supply it. For its owner the same request
  // starts its time.
  EXPECT_NE(Buy({owned}), 200);
  backend->SignIn("1001");
  const Json reply = Call("buyDress", {{"dress_ids", std::to_string(owned)}});
  EXPECT_EQ(reply["data"]["buffinfo"][0]["elapsed_time"], Shop::kBuffSeconds);

  Save({{"decList", {{{"decID", owned}}}}});
  const auto timeLeft = [&] {
    return Call("userConfigs", {{"uid", "1001"}})["data"]["extend"]["buff_max_countdown"];
  };
  backend->AdvanceClock(60);
  EXPECT_EQ(timeLeft(), Shop::kBuffSeconds - 60);
  // In total 60 seconds more than the buff lasts have now passed, and the time left stops at 0
  // instead of reaching -60.
  backend->AdvanceClock(Shop::kBuffSeconds);
  EXPECT_EQ(timeLeft(), 0);
}

TEST_F(BackendTest, TheLedgerShowsWhatWasSavedWithoutBeingPaidFor) {
  const int item = ItemTagged(Tag::Hot);
  const int hair = 20102001;
  // Picks a card that costs something and suits hair in the female slot; a free card would leave
  // no unpaid entry.
  const ColorCard card = *std::ranges::find_if(backend->catalogue().cards, [](const auto& it) {
    return it.price > 0 && it.node == Constant::NodeType::HAIRS &&
           it.gender != Constant::Gender::MALE;
  });
  const Json outfit = {{"decList",
                        {{{"decID", item}, {"decColor", nullptr}},
                         {{"decID", hair}, {"decColor", card.color}},
                         {{"decID", hair}, {"decColor", "010203"}, {"colorSource", 1}}}}};
  Save(outfit);
  EXPECT_THAT(backend->store().Ledger(),
              ElementsAre(LedgerEntry{"1001", Kind::SavedUnpaid, item},
                          LedgerEntry{"1001", Kind::SavedUnpaid, card.id},
                          LedgerEntry{"1001", Kind::SavedUnpaid, Catalogue::kColorWheel}));

  // Cards are bought by id just like items, while the wheel is opened by a request of its own.
  Buy({item, card.id});
  Call("open_diy_color_card");
  Save(outfit);
  // An unpaid part would have added an entry after the purchases, so a charge in last place shows
  // that saving the same outfit again recorded nothing.
  EXPECT_EQ(backend->store().Ledger().back().kind, Kind::Charged);
}

TEST_F(BackendTest, ACoverKeepsWorkingInTheNextRunOnAnotherPort) {
  const Json upload = {{"from", "avatar"}, {"imageBytes", EncodeBase64("\x89PNG picture")}};
  // The address stored as the cover is the one handed out by the first run, with that run's host
  // and port.
  Save(Json::object(),
       ParseJson(backend->Answer("uploadImage", upload.dump()).body)["data"]["url"]);
  Reopen();
  const std::string cover = Call("historyConfigs", {{"userid", "1001"}})["data"][0]["coverImg"];
  // The reply must carry the address of the backend now running, so the stored one cannot be
  // returned as it was. The last part of its path still finds the picture.
  ASSERT_THAT(cover, testing::StartsWith(backend->Url()));
  EXPECT_EQ(backend->store().Picture(cover.substr(cover.rfind('/') + 1)), "\x89PNG picture");
}

TEST_F(BackendTest, TheAccountServiceChecksSignaturesAndPasswords) {
  AccountService accounts(backend->store(), AccountKeys());
  // Made with the openssl command line.
  AccountService::Values headers = {{"sid", "42abcde"},
                                    {"sig", "2dmwl4C8UuIJQ41FoBy59YhfpdQ"},
                                    {"devtype", "android"},
                                    {"devid", "corvane editor"}};
  // Captures the headers by reference, so a later change to them also affects this call.
  const auto signIn = [&](const std::string& phone, std::string_view password) {
    return accounts.Post("/1/cgi/login", headers,
                         {{"name", phone}, {"password", std::string(password)}});
  };
  const std::string sample = fmt::format("86{}", Backend::kSamplePhone);
  // A wrong password is answered with a code, whereas a bad signature throws.
  EXPECT_EQ(signIn(sample, "guessed")["ret"], 12004);
  const std::string token = signIn(sample, accounts.keys().samplePassword)["data"]["access_token"];
  EXPECT_EQ(accounts.Redeem(token).value().uid, "1001");
  // The token begins with the user id. Swapping 1001 for 1002 while keeping the rest must make it
  // worthless.
  EXPECT_FALSE(accounts.Redeem("1002" + token.substr(4)));
  // Signing in with an unknown phone creates the account, so only the first of two equal calls
  // reports a new user.
  EXPECT_EQ(signIn("15550199", "my secret")["data"]["is_new"], "1");
  EXPECT_EQ(signIn("15550199", "my secret")["data"]["is_new"], "0");

  AccountService::Values form = {{"name", "15550177"},
                                 {"password", "my secret"},
                                 {"vcode", "1234"},
                                 {"timestamp", "1700000000"},
                                 {"sign", "forged"}};
  // The headers are valid here; the form has a signature of its own, and only that one is wrong.
  EXPECT_ANY_THROW(accounts.Post("/1/cgi/register", headers, form));
  form["sign"] = "b8d53b5e1a8375c592f9faafde8564be";
  EXPECT_EQ(accounts.Post("/1/cgi/register", headers, form)["ret"], 1);
  // The signature covers the session id, so one added character makes the old sig invalid even
  // with the right password.
  headers["sid"] += "x";
  EXPECT_ANY_THROW(signIn(sample, accounts.keys().samplePassword));

  // The keys are the host's to set, and only the service that holds them takes the request.
  headers["sid"] = "42abcde";
  // Same store and same headers, but another salt: the signature that the first service accepts
  // below is refused here.
  AccountService another(backend->store(), {.appSalt = "0therS4l"});
  EXPECT_ANY_THROW(another.Post("/1/cgi/is_exist", headers, {{"name", sample}}));
  EXPECT_EQ(accounts.Post("/1/cgi/is_exist", headers, {{"name", sample}})["ret"], 12007);
}

}  // namespace
}  // namespace corvane::devhost
