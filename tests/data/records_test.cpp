/*
 * Checks the data records that travel as JSON: outfits, their Base64 storage form, shop items,
 * buff countdowns, the preload list and lenient reading. JSON text is turned into a record, the
 * record is asked questions or written back, and the outcome is compared as text where possible.
 * Unreadable stored data is meant to degrade to an empty answer plus one recorded problem, and a
 * misfit in a lenient member to a skipped entry, not to an exception.
 */
#include "data/catalogue.h"
#include "data/data_test.h"
#include "data/json_record.h"
#include "data/outfit.h"
#include "data/res_struct.h"
#include "engine/io/digest.h"
#include "shell/core/user_account.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

template <class T>
std::shared_ptr<T> Read(std::string_view json) {
  return ReadRecord<T>(ParseJson(json));
}

TEST_F(DataTest, AnOutfitStoresOnlyItsFourMembersPerEntry) {
  // The quoted "9" is read as the number 9, and the null entry is dropped, leaving two. isEnable
  // and NodeType are not taken from the text, so the first entry keeps their defaults, true and
  // -1.
  const auto outfit = UserWearingData::FromJson(
      R"({"gender":1,"bgImageID":"9","decList":[{"decID":5,"isEnable":false,"NodeType":3},null,
          {"decID":5,"decColor":"","colorSource":1,"isOpenMask":1}]})");
  ASSERT_EQ(outfit->decList.size(), 2u);
  const auto& bare = outfit->decList[0];
  EXPECT_TRUE(bare->isEnable && bare->NodeType == Constant::NodeType{-1});
  EXPECT_FALSE(bare->Equals(outfit->decList[1])) << "an absent colour is not an empty one";
  const auto takenOff = bare->Clone();
  // The selection flag takes no part in Equals, so changing it leaves the clone equal.
  takenOff->isSelecte = false;
  EXPECT_TRUE(bare->Equals(takenOff));

  const std::string json = outfit->ToJson();
  EXPECT_EQ(json, R"({"decList":[{"isOpenMask":0,"colorSource":0,"decID":5,"decColor":null},)"
                  R"({"isOpenMask":1,"colorSource":1,"decID":5,"decColor":""}],"bgImageID":9})");
  // The outfit is stored as Base64 in the slot of its gender, and lastCfg names the slot that
  // GetWearingData decodes, so reading the stored text gives back the same JSON.
  const std::string stored = WearingData::ForOutfit(UserGender::Male, json, "url").ToJson();
  EXPECT_EQ(stored, R"({"femaleCfg":"","maleCfg":")" + EncodeBase64(json) +
                        R"(","lastCfg":"maleCfg","coverImg":"url","extend":null})");
  EXPECT_EQ(Read<WearingData>(stored)->GetWearingData(), json);
}

TEST_F(DataTest, AnOutfitThatIsMissingOrUnreadableCountsAsNone) {
  // The slot name is matched with its exact case: "FemaleCfg" selects nothing, so the caller's
  // fallback gender is returned and the filled female slot is ignored.
  WearingData record{.femaleCfg = EncodeBase64("{}"), .lastCfg = "FemaleCfg"};
  EXPECT_EQ(record.GetGender(UserGender::Common), UserGender::Common);
  EXPECT_EQ(record.GetWearingData(), "");
  record.lastCfg = "maleCfg";
  EXPECT_EQ(record.GetGender(UserGender::Common), UserGender::Male);
  EXPECT_EQ(record.GetWearingData(), "");

  // One case for each stage of decoding: Base64, then JSON, then the members of the record.
  const std::pair<std::string, const char*> cases[] = {
      {"%%%", "not Base64"},
      {EncodeBase64("{\"decList\":["), "invalid JSON"},
      {EncodeBase64(R"({"decList":[{"decID":[]}]})"), "decList: decID"}};
  for (const auto& [stored, why] : cases) {
    record.maleCfg = stored;
    EXPECT_EQ(record.GetWearingData(), "");
    // Expecting exactly one problem per pass relies on TakeProblems emptying the list as it hands
    // it over.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(why)));
  }
}

TEST_F(DataTest, CatalogueItemsAnswerPriceAndVisibility) {
  const auto shop = Read<ShopPanelResponse>(R"({"panels":[{"pid":310003,"maleNodes":[
      {"nid":1,"is_hide":2,"status":1,"isSelected":true},
      {"nid":2,"is_hide":2,"status":1,"label":{"presentPrice":80,"originalPrice":100}},
      {"nid":3,"is_disabled":1,"label":{"type":42,"presentPrice":1,"endTime":4102444800}}]}]})");
  PanelItem& panel = *shop->panels.at(0);
  const DecorationList items = panel.GetCurrentNodes();
  ASSERT_EQ(items.size(), 3u) << "a user of unknown gender sees the male list";
  std::string answers;
  for (const auto& item : items) {
    answers += fmt::format("{:d}{:d}{:d}{:d}{:d} ", item->IsFree(), item->IsOwned(), item->isHide(),
                           item->isDisabled(), item->isSelected);
  }
  // The digits follow the calls above. Item 1 has no label and counts as free, and its isSelected
  // is not read from the JSON. Item 2 is owned, so is_hide 2 does not hide it. The fourth digit is
  // 0 for the item whose is_disabled is 1.
  EXPECT_EQ(answers, "10110 01010 00000 ");
  EXPECT_EQ(items[1]->label->getType(), ItemLabelType::Discount);
  EXPECT_EQ(items[2]->label->getType(), ItemLabelType{42});
  // The time is above 2147483647, so a signed 32-bit member could not hold it.
  EXPECT_EQ(items[2]->label->endTime, 4102444800);
  // A clone shares the label object but does not carry over the ownership status.
  EXPECT_EQ(items[1]->clone()->label, items[1]->label);
  EXPECT_FALSE(items[1]->clone()->IsOwned());

  SignedInUser().setGender(UserGender::Famale);
  EXPECT_TRUE(panel.GetCurrentNodes().empty());
}

TEST_F(DataTest, ABuffCountsDownOnceASecondHoweverOftenItIsStarted) {
  auto buff = Read<ItemLabelExtra>(R"({"countdown":5})");
  buff->CheckBuffCountdown();
  // A second start while one is running must not add a second ticker: 120 steps are two seconds
  // and take 5 to 3, not to 1.
  buff->CheckBuffCountdown();
  Step(120);
  EXPECT_EQ(buff->countdown, 3);
  buff->StopCountDown();
  buff->CheckBuffCountdown();
  Step(60);
  EXPECT_EQ(buff->countdown, 2);
  // Five seconds pass with 2 left; the count stops at 0 and does not go negative.
  StepSeconds(5);
  EXPECT_EQ(buff->countdown, 0);

  buff->countdown = 9;
  buff->CheckBuffCountdown();
  // The record is freed while its countdown still runs, and the ticks that follow must cope with
  // its absence.
  buff.reset();
  StepSeconds(2);
}

TEST(PreloadListTest, CountsEachNameOnce) {
  // The second "a" is discarded whole, so the first entry keeps updateType 0 and there are two
  // names to load. One loaded gives 0.5; the unknown name changes nothing, and an empty list
  // counts as complete.
  LoadResBaseFormData list({{.resName = "a"}, {.resName = "b"}, {.updateType = 2, .resName = "a"}});
  list.SetResLoadState("a", ResStruct::ResState::Loaded);
  list.SetResLoadState("unknown", ResStruct::ResState::Loaded);
  EXPECT_EQ(list.GetResLoadProgress(), 0.5f);
  EXPECT_EQ(list.resDic[0].updateType, 0);
  EXPECT_EQ(LoadResBaseFormData(std::vector<ResStruct>()).GetResLoadProgress(), 1);
}

// Only price is lenient. A misfit there costs the price alone, while a misfit in id fails the
// whole card.
struct LenientCard {
  Lenient<int> price;
  int id = 0;
  CORVANE_JSON_MEMBERS(LenientCard, price, id)
};

struct LenientOffer {
  int is_show = 0;
  Lenient<int> price;
  std::vector<LenientCard> cards;
  Lenient<LenientCard> best;
  CORVANE_JSON_MEMBERS(LenientOffer, is_show, price, cards, best)
};

// What does not fit a lenient member is left out and named by its path, as a failure would name it;
// the rest of the record stands.
TEST_F(DataTest, AReadNamesEachLenientMemberItLeavesOut) {
  constexpr const char* kNoFit = "this string does not fit";
  // A number in quotes such as "35" still fits an int, but an empty string does not. Paths carry
  // no list index, so two bad prices in cards give the same text twice.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {R"({"is_show":1,"price":"35","cards":[{"price":2}]})", {}},
      {R"({"is_show":1,"price":""})", {fmt::format("price: {}", kNoFit)}},
      {R"({"is_show":1,"cards":[{"price":"abc"},{"price":1},{"price":"x"}]})",
       {fmt::format("cards: price: {}", kNoFit), fmt::format("cards: price: {}", kNoFit)}},
      {R"({"is_show":1,"best":{"price":"x","id":7}})", {fmt::format("best: price: {}", kNoFit)}},
      // What it skipped inside a lenient member that then fails is gone with it.
      {R"({"is_show":1,"best":{"price":"x","id":"y"}})", {fmt::format("best: id: {}", kNoFit)}},
  };
  for (const auto& [json, named] : cases) {
    SCOPED_TRACE(json);
    Skipped skipped;
    const auto offer = ReadRecord<LenientOffer>(ParseJson(json), &skipped);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->is_show, 1);
    EXPECT_EQ(skipped, named);
  }
}

}  // namespace
}  // namespace corvane
