// The editor as a user meets it when nothing goes wrong.

#include "flows/editor_test.h"

#include "avatar/character_buff.h"
#include "editor/pinch_panel_form.h"
#include "editor/widgets/pinch_item_dec.h"
#include "engine/core/text.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::SizeIs;
namespace outgoing = devhost::outgoing;

/// The parameter is true for the night club.
class EditorFromEitherSource : public EditorTest, public testing::WithParamInterface<bool> {
 protected:
  // Each test here starts with the editor already open. A test that must change the user, the
  // prices or the stored outfit before the opening derives from EditorTest instead and calls Open
  // itself.
  void SetUp() override { Open(Entry()); }
  // Also used to reopen the editor in the middle of a test, so that the second visit comes from
  // the same source as the first.
  static Json Entry() {
    return GetParam() ? devhost::NightClubMessage() : devhost::EditorMessage();
  }
};
INSTANTIATE_TEST_SUITE_P(Editor, EditorFromEitherSource, testing::Bool());

TEST_P(EditorFromEitherSource, BrowsesTriesOnSavesAndComesBack) {
  EXPECT_EQ(Caption(), "Saved");
  EXPECT_EQ(Shown(), Stored());
  EXPECT_EQ(Shows("NightClubCoins"), GetParam());
  // The night club offers no background to pick, so PressPicture finds no such picture and throws.
  if (GetParam()) {
    EXPECT_THROW(PressPicture("/background_"), Error);
  } else {
    Try(kFreeBackground);
    EXPECT_THAT(FindAll("Selected"), SizeIs(1));
  }
  Try(kTee);
  Try(kBeret);
  // A second tap on the worn hat takes it off again.
  Try(kBeret);
  // Goes before the features because it presses PinchButton, and Try finds an item's node only on
  // the open tab. Card 20202005 is the cell at index 5 in reading order.
  KeepHairCard(kFreeCard);
  for (const int feature : {20110002, 20111003, 20114002, 20112002, 20113004, 20115002, 20116101})
    Try(feature);
  Press(GameEntry::Localized("Tab_Face"));
  Try(20116202);
  EXPECT_EQ(Caption(), "Save");
  const Look chosen = Shown();
  // The hair, the tee, the seven features and the one from the face tab make 10. The tee has
  // replaced the denim top, and a beret still worn would make 11.
  EXPECT_THAT(chosen, SizeIs(10));
  EXPECT_EQ(chosen.at(kBob), CardColor(kFreeCard));

  // The absolute dot product of two rotations is the cosine of half the angle between them; the
  // sign is dropped since a quaternion and its negative are the same rotation. Below 0.95 means
  // turned by more than about 36 degrees, above 0.999 by less than about 5, so the save has turned
  // the avatar back to the front.
  const Quat facing = Avatar()->Object().LocalRotation();
  Drag({200, 300}, {330, 300});
  EXPECT_LT(std::abs(glm::dot(Avatar()->Object().LocalRotation(), facing)), 0.95f);
  PressAndWait("SaveButton");
  EXPECT_GT(std::abs(glm::dot(Avatar()->Object().LocalRotation(), facing)), 0.999f);
  EXPECT_EQ(Caption(), "Saved");
  EXPECT_EQ(Stored(), chosen);
  // With no background picked in the night club, the save must carry over the one that was stored.
  EXPECT_EQ(SavedOutfit()["bgImageID"], GetParam() ? kSavedBackground : kFreeBackground);
  EXPECT_EQ(Requests("setConfigs").at(0)["vid"], GetParam() ? "room-7" : "");

  Send(devhost::QuitMessage());
  Settle("ProcedureEmpty");
  Open(Entry());
  EXPECT_EQ(Shown(), chosen);
  // Only free items were worn, so two visits and a save must book nothing.
  EXPECT_THAT(backend().store().Ledger(), IsEmpty());
}

TEST_P(EditorFromEitherSource, PaysForOneEntryAtOnceAndForSeveralInAForm) {
  Try(kHoodie);
  EXPECT_EQ(Caption(), "Buy");
  Press("SaveButton");
  EXPECT_TRUE(Says("Pay_Success"));
  EXPECT_THAT(Stored(), testing::Contains(Key(kHoodie)));
  StepSeconds(3);

  // The hoodie is paid for by now and no longer counts: 90 for the jeans, 110 for the hat and 40
  // for the hair card make 240.
  Try(kJeans);
  Try(kPricedHat);
  KeepHairCard(kPricedCard);
  Press("SaveButton");
  EXPECT_TRUE(HasForm(GetParam() ? "PinchPaymentForm" : "PinchSmallPaymentForm"));
  EXPECT_EQ(Find("Total").text, "240");
  // The entries are listed as jeans, hat, card. Both jeans and hat are unticked, then the jeans
  // ticked again, which leaves 90 + 40 = 130.
  ToggleEntry(0);
  ToggleEntry(1);
  EXPECT_THAT(Shown(), Not(testing::Contains(Key(kJeans))));
  ToggleEntry(0);
  EXPECT_EQ(Find("Total").text, "130");
  if (GetParam()) {
    EXPECT_EQ(Find("Count").text, "2");
  }
  PressAndWait("PayButton");

  // Request 0 was the hoodie's. The hat, left unticked, is neither bought nor stored.
  EXPECT_EQ(Requests("buyDress").at(1)["dress_ids"], fmt::format("{},{}", kJeans, kPricedCard));
  EXPECT_EQ(Stored(), (Look{{kBob, CardColor(kPricedCard)}, {kHoodie, ""}, {kJeans, ""}}));
  EXPECT_EQ(Shown(), Stored());
  EXPECT_EQ(Caption(), "Saved");
  // 1000 - 120 for the hoodie - 130 for the form = 750. The host is told the same balance.
  EXPECT_EQ(Find("Balance").text, "750");
  EXPECT_EQ(Messages(outgoing::kCoinSync).back()["coin"], "750");
  EXPECT_FALSE(Shows("PayButton"));
}

TEST_P(EditorFromEitherSource, SendsAUserWhoIsShortOfCoinsToRecharge) {
  Try(kGown);
  Press("SaveButton");
  EXPECT_TRUE(Says("Pay_Coin_UnEnougn"));
  // Gown and hat are two unpaid entries, so this time the form opens, and the second recharge
  // message comes from its PayButton.
  Try(kPricedHat);
  Press("SaveButton");
  Press("PayButton");
  EXPECT_THAT(Messages(outgoing::kRecharge), SizeIs(2));
  EXPECT_THAT(Requests("buyDress"), IsEmpty());

  // 1000 + 910 is exactly 1800 + 110, so the payment must pass with nothing to spare. The form is
  // still open from before and is not filled again.
  backend().Recharge(910);
  Send(devhost::CoinMessage(1910));
  PressAndWait("PayButton");
  EXPECT_EQ(Find("Balance").text, "0");
  EXPECT_THAT(Stored(), ElementsAre(Key(kBob), Key(kPricedHat), Key(kGown)));
}

TEST_P(EditorFromEitherSource, UnlocksAndUsesTheCustomColor) {
  const Look before = Shown();
  OpenHairColors();
  PressCard(0);
  PressAndWait("UnlockButton");
  EXPECT_EQ(Shown(), before) << "opening the picker must not recolour";
  EXPECT_EQ(SignedInUser().coinNumber(), 1000 - devhost::Catalogue::kColorWheelPrice);

  Press("HueSlider");
  // Read before the colour is kept, to compare with the stored entry at the end.
  const std::string picked = Find("Digits").text.value();
  Press("OnColorSaveButtonClick");
  // Neither a second look at the colours nor a tap on the worn item loses where the colour is from.
  Press("OnColorButtonClick");
  Press("OnColorCloseButtonClick");
  Try(kBob);
  PressAndWait("SaveButton");
  EXPECT_EQ(StoredEntry(kBob)["decColor"], picked);
  EXPECT_EQ(StoredEntry(kBob)["colorSource"], 1);
  EXPECT_EQ(Shown(), Stored());
}

TEST_P(EditorFromEitherSource, SwitchesGenderAndRestoresFromHistory) {
  const Look woman = Shown();
  PreviewMan();
  PressAndWait("SaveButton");
  const Json record = ParseJson(Requests("setConfigs").at(0)["content"].get<std::string>());
  EXPECT_EQ(record["lastCfg"], "maleCfg");
  EXPECT_EQ(record["femaleCfg"], "");
  EXPECT_EQ(SignedInUser().gender(), UserGender::Male);
  Press("DressupButton");
  // Left unsaved on purpose: the outfit taken from the history must replace it.
  Try(10103002);

  PressAndWait("HistoryButton");
  const std::vector<Widget> covers = FindAll("Cover");
  ASSERT_THAT(covers, SizeIs(4));
  EXPECT_TRUE(std::ranges::any_of(
      covers, [&](const Widget& cover) { return cover.image == record["coverImg"]; }));
  // The newest outfit comes first, so cell 0 is the man's just saved and cell 1 the woman's from
  // the start.
  PressHistory(1);
  PressAndWait("SaveButton");
  EXPECT_EQ(SignedInUser().gender(), UserGender::Famale);
  EXPECT_EQ(Stored(), woman);
  EXPECT_EQ(Shown(), woman);
}

TEST_F(EditorTest, ANewUsersDefaultOutfitIsStoredWithoutItsHair) {
  options.user = "1003";
  Open();
  EXPECT_EQ(Caption(), "Save");
  Press("PinchButton");
  EXPECT_FALSE(Shows("OnColorButtonClick")) << "a save would lose the default hair's colour";
  PressAndWait("SaveButton");

  // StoredEntry gives a null Json for an item that is not in the record.
  EXPECT_EQ(StoredEntry(kDefaultHair), nullptr);
  EXPECT_EQ(Caption(), "Saved");
}

TEST_F(EditorTest, AFaceWithoutAColorIsStoredBehindABody) {
  // The outfit has a face entry only, with neither a colour nor a body.
  Store(R"({"decID":20110002})");
  Open();
  PressAndWait("HistoryButton");
  PressHistory(0);
  PressAndWait("SaveButton");
  // Compared as text because the order counts: the body must be added, and come before the face.
  // LookOf would lose that order.
  EXPECT_THAT(WriteJson(SavedOutfit()),
              testing::HasSubstr(R"("decID":20101001,"decColor":null},)"
                                 R"({"isOpenMask":0,"colorSource":0,"decID":20110002,)"));
}

TEST_F(EditorTest, ABuffIsPutToUseOnceAndAnUnownedOneBlocksTheSave) {
  // Set before the opening, so that the editor meets the item with this price.
  OfferOf(kUnusedBuff).price = 30;
  Open();
  Try(kUnownedBuff);
  Press("CancelButton");
  Press("SaveButton");
  EXPECT_TRUE(Says("Pay_Failed"));
  EXPECT_THAT(Requests("uploadImage"), IsEmpty());
  // The second tap takes the unowned item off; worn, it would block the saves below as well.
  Try(kUnownedBuff);

  Try(kUnusedBuff);
  EXPECT_EQ(Caption(), "Buy") << "putting it to use costs coins";
  Press("SaveButton");
  EXPECT_TRUE(Says("Gift_Saved_Tip"));
  StepSeconds(3);
  PressAndWait("SaveButton");
  // SaveButton was pressed twice with this item on, yet there is one charge.
  EXPECT_THAT(Booked(Booking::Charged), ElementsAre(kUnusedBuff));
  EXPECT_THAT(Stored(), testing::Contains(Key(kUnusedBuff)));
  const auto* editor = GameEntry::Procedure().CurrentAs<ProcedurePinch>();
  const auto pictures = editor->GetPinchGame()->GetCharacterBuff()->Object().Children();
  EXPECT_TRUE(std::ranges::any_of(pictures, &SceneObject::ActiveSelf));
}

TEST_F(EditorTest, ReportsEachUseInOrder) {
  Open(devhost::NightClubMessage());
  Try(kJeans);
  KeepHairCard(kFreeCard);
  Press("SaveButton");
  StepSeconds(3);
  PreviewMan();
  PressAndWait("HistoryButton");
  PressHistory(2);

  std::vector<std::string> reports;
  for (const Json& report : Reports()) {
    const std::string line = fmt::format("{} {} {}", JsonToText(report["position"]),
                                         JsonToText(report["name"]), JsonToText(report["params"]));
    // Shortens each line for the list below: the common prefix goes, the room's parameters become
    // "vid", and Trim drops the space left by empty parameters.
    reports.push_back(ReplaceAll(ReplaceAll(Trim(line), "avatarspace_nightclub_", ""),
                                 R"({"vid":"room-7"})", "vid"));
  }
  // ElementsAre also fixes the number of reports, so one that is sent twice or left out fails too.
  EXPECT_THAT(
      reports,
      ElementsAre("btn_5 dressup vid", "btn_5_fuclist_0 dressup_funcpanel_tab_one",
                  "btn_5_fuclist_1 dressup_funcpanel_tab_one",
                  "btn_5_fuclist_2 dressup_funcpanel_tab_two", "btn_9 pinch vid",
                  "btn_9_fuclist_0 pinch_funcpanel_tab_one", "_fuclist_0_1 _funcpanel_color",
                  "btn_9_fuclist_0 pinch_funcpanel_color", "_fuclist_0_0 _funcpanel_color",
                  "btn_6 save vid", "btn_4 sex vid", "btn_4_fuclist_1 sex_funcpanel_sex",
                  "btn_1 history vid", "btn_1_fuclist_2 history_funcpanel_history"));
}

TEST_F(EditorTest, OpensAtTheNodeThatTheHostNames) {
  // The first id of a list decides. Text that is no id, and the id of a hair, both lead to the
  // tops.
  const std::pair<const char*, const char*> cases[] = {{"20107002,20103002", "/hat_select"},
                                                       {"nonsense", "/top_select"},
                                                       {"20102002", "/top_select"}};
  for (const auto& [nid, picture] : cases) {
    Json message = devhost::NightClubMessage();
    message["nid"] = nid;
    Open(message);
    EXPECT_NO_THROW(PressPicture(picture)) << nid;
  }
}

TEST_F(EditorTest, DropsWhatThePackDoesNotOfferAndShowsAnEmptyTab) {
  // Held before the opening, so that the reply below can take the place of the back-end's own.
  host().Hold({"getConfigs"});
  Open();
  ReplyWith("getConfigs", ParseJson(R"({"panels": [
      {"pid": 310005, "femaleNodes": [{"nid": 20103002}]},
      {"pid": 310004, "femaleNodes": [{"nid": 7}]},
      {"pid": 310003, "femaleNodes": [{"nid": 7}, {"nid": 20101002}, {"nid": 20103002}]}]})"));
  Rest();
  // Panel 310003 names three nodes, but those that are not offered, such as 7, get no card.
  EXPECT_THAT(FindAll("Card"), SizeIs(1));
  EXPECT_THROW(PressPicture("/bottom_"), Error);
  Press("PinchButton");
  EXPECT_THAT(FindAll("Card"), IsEmpty());
  Press("PinchButton");
  EXPECT_FALSE(Shows("SaveButton"));
}

TEST_F(EditorTest, FiveThousandItemsMakeNoMoreCellsThanFifty) {
  const std::string path = "Assets/Game/UpdateOnLoad/DataTables/CharacterDec.txt";
  std::string table(AsText(ReadFile(options.content / path)));
  constexpr int kFirstId = 21000000;
  for (int id = kFirstId; id < kFirstId + 5000; ++id) {
    // Puts every added row under the node "top", so that one list has to hold them all.
    table += fmt::format(
        "\t{}\t\tTrue\t0\t2\tFalse\t310003\ttop\t0\t\tfemale_top_top_1_1\t\tFalse\t2\n", id);
  }
  ReplaceAsset(path, table);

  std::vector<size_t> cells;
  // The larger count goes first because items are only ever removed: 5000 removes none, then 50
  // removes ids 21000050 to 21004999.
  for (const int count : {5000, 50}) {
    std::erase_if(backend().catalogue().items, [&](const auto& item) {
      return item.id >= kFirstId + count && item.id < kFirstId + 5000;
    });
    Open();
    // Scrolls the list, so that cells made while dragging are counted too.
    for (int drag = 0; drag < 3; ++drag) Drag({270, 930}, {270, 670});
    const auto* editor = GameEntry::Procedure().CurrentAs<ProcedurePinch>();
    // Guards the comparison: without the added items in the catalogue, equal cell counts would
    // prove nothing.
    EXPECT_GE(std::ssize(editor->Catalogue()->panels[0]->femaleNodes), count);
    cells.push_back(editor->GetPinchPanelForm()->Object().GetAllInChildren<PinchItemDec>().size());
  }
  EXPECT_EQ(cells[0], cells[1]);
  // Fewer cells than even the short list has items, so cells are not made one per item.
  EXPECT_LT(cells[0], 50u);
}

}  // namespace
}  // namespace corvane
