// What the editor promises whatever the order of taps and replies: coins leave once and only for
// what was confirmed, nothing unowned is saved, and what is saved is what was shown.

#include "avatar/character_back_ground.h"
#include "editor/pinch_panel_form.h"
#include "engine/gfx/texture.h"
#include "flows/editor_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

/// Game seconds that an outfit record on its way holds back a newer one.
constexpr double kPatience = 30;

class EditorPromises : public EditorTest {
 protected:
  // Runs after each test of this fixture, so a test that looks only at captions or requests still
  // fails when the back-end has booked something as SavedUnpaid or Refused.
  void TearDown() override {
    EXPECT_THAT(Booked(Booking::SavedUnpaid), IsEmpty());
    EXPECT_THAT(Booked(Booking::Refused), IsEmpty());
    EditorTest::TearDown();
  }
  // Gives the texture name on the first shown CharacterBackGround, or an empty string when no such
  // entity is shown. The cast picks it out because the shown entities are of mixed kinds.
  static std::string BackgroundShown() {
    for (EntityLogic* entity : GameEntry::Entity().ShownEntities()) {
      if (dynamic_cast<CharacterBackGround*>(entity))
        return entity->Object().GetInChildren<MeshRenderer>()->FirstMaterial().texture->name;
    }
    return {};
  }
};

// Coins

TEST_F(EditorPromises, NothingIsBoughtWhileAPurchaseIsUnderWay) {
  // Both kinds of purchase are held, so a second one of either kind would stay in Held() and be
  // counted.
  host().Hold({"buyDress", "open_diy_color_card"});
  Open();
  Try(kHoodie);
  Try(kJeans);
  Press("SaveButton");
  PressAndWait("PayButton");
  PressAndWait("PayButton");
  Press("OnBackClick");
  PressAndWait("SaveButton");
  EXPECT_FALSE(Shows("PayButton"));
  OpenHairColors();
  PressCard(0);
  PressAndWait("UnlockButton");
  // Two payments, another save and an unlock have been pressed by now, and the first buyDress is
  // still the one request out. The unlock is refused too, although it would buy something else.
  EXPECT_THAT(host().Held(), SizeIs(1));
  Release("buyDress");
  StepSeconds(3);
  EXPECT_THAT(Stored(), ElementsAre(Key(kBob), Key(kHoodie), Key(kJeans)));

  // The same rule from the other side: with the outfit paid for, the unlock goes out, and a second
  // press while it is unanswered adds no request.
  Press("OnColorButtonClick");
  PressCard(0);
  PressAndWait("UnlockButton");
  PressAndWait("UnlockButton");
  EXPECT_THAT(host().Held(), SizeIs(1));
}

TEST_F(EditorPromises, AFailedPurchaseChangesNothingAndCanBeTriedAgain) {
  host().Hold({"buyDress"});
  Open();
  Try(kHoodie);
  Press("SaveButton");
  FailRequest("buyDress");
  Rest();
  EXPECT_TRUE(Says("Pay_Failed"));
  EXPECT_EQ(SignedInUser().coinNumber(), 1000);
  Press("SaveButton");
  Release("buyDress");
  // 1000 - 120 = 880: the second attempt charges the hoodie once. Had the failed attempt been
  // charged as well, 760 would be left.
  EXPECT_EQ(SignedInUser().coinNumber(), 880);
}

TEST_F(EditorPromises, TheSaveAfterAPaymentNeitherPaysForNorStoresALaterTryOn) {
  host().Hold({"buyDress"});
  Open();
  Try(kHoodie);
  PressAndWait("SaveButton");
  // The hat goes on while the hoodie's payment is unanswered, so the reply finds an outfit that is
  // no longer the one confirmed.
  Try(kPricedHat);
  Release("buyDress");
  // buyDress is still on hold here, so an empty list shows that no payment for the hat was sent. A
  // save uploads its picture before it posts a record, so the missing uploadImage shows that no
  // save began either.
  EXPECT_THAT(host().Held(), IsEmpty());
  EXPECT_THAT(Requests("uploadImage"), IsEmpty());
  EXPECT_EQ(Caption(), "Buy");
}

TEST_F(EditorPromises, APurchaseIsSettledAfterItsVisitAndNotRepeatedInTheNext) {
  host().Hold({"buyDress"});
  Open();
  Try(kHoodie);
  PressAndWait("SaveButton");
  Leave();
  Open();
  Try(kHoodie);
  // This visit presses Save while the purchase of the visit before is unanswered. The count of one
  // buyDress at the end covers this press as well as the last one.
  PressAndWait("SaveButton");
  Release("buyDress");
  // The reply belongs to a visit that is over: the host still learns the new balance, 1000 - 120,
  // but the current visit shows no success tip and starts no save by itself.
  EXPECT_EQ(Messages(devhost::outgoing::kCoinSync).back()["coin"], "880");
  EXPECT_FALSE(Says("Pay_Success"));
  EXPECT_THAT(Requests("uploadImage"), IsEmpty());
  // The hoodie is owned by now, so this press goes straight to saving and posts no second
  // buyDress.
  PressAndWait("SaveButton");
  EXPECT_THAT(Requests("buyDress"), SizeIs(1));
  EXPECT_THAT(Stored(), testing::Contains(Key(kHoodie)));
}

TEST_F(EditorPromises, TheCustomColorIsSoldOnlyAtThePriceShown) {
  constexpr int kPrice = devhost::Catalogue::kColorWheelPrice;
  host().Hold({"magic_cube"});
  Open();
  // The price is looked up when the editor opens and again when the custom card is pressed. Both
  // look-ups have to fail for the offer to stand there without a price.
  FailRequest("magic_cube");
  OpenHairColors();
  PressCard(0);
  FailRequest("magic_cube");
  Rest();
  EXPECT_FALSE(Shows("UnlockPrice")) << "the price is unknown";
  PressAndWait("UnlockButton");
  EXPECT_THAT(Requests("open_diy_color_card"), IsEmpty());
  EXPECT_TRUE(Says("Service_Error"));
  // The two balances are read separately: a charge that the module did not notice would show in
  // the first, and one that it merely imagined in the second.
  EXPECT_EQ(SampleUser("1001").coins, 1000);
  EXPECT_EQ(SignedInUser().coinNumber(), 1000);

  // Another look-up is waiting by now. Its reply fills in the price of the offer that is already
  // open, and from then on the unlock button buys.
  Release("magic_cube");
  EXPECT_EQ(Find("UnlockPrice").text, std::to_string(kPrice));
  PressAndWait("UnlockButton");
  EXPECT_THAT(Requests("open_diy_color_card"), SizeIs(1));
  EXPECT_EQ(SignedInUser().coinNumber(), 1000 - kPrice);
  EXPECT_EQ(SampleUser("1001").coins, 1000 - kPrice);
  EXPECT_EQ(Messages(devhost::outgoing::kCoinSync).back()["coin"], std::to_string(1000 - kPrice));
}

// A price that is missing or negative is unknown, as when the reply fails: the back-end would
// charge its own. A price in text reads as a number, as everywhere in the records.
TEST_F(EditorPromises, TheCustomColorIsNotSoldAtAnUnknownPrice) {
  Tolerate("names no price");
  // The custom colour's offer, after the first look-up has had that reply.
  const auto showOffer = [&](const Json& reply) {
    // Each round of the first loop below ends by lifting the hold, so it is set again here, before
    // Open() sends the first look-up.
    host().Hold({"magic_cube"});
    Open();
    ReplyWith("magic_cube", reply);
    OpenHairColors();
    PressCard(0);
  };
  // Missing, null, negative, negative in text and not a number: each has to end as unknown, not as
  // 0 and not as 50 with its sign lost.
  const Json unknown[] = {Json::object(),
                          {{"price", nullptr}},
                          {{"price", -50}},
                          {{"price", "-50"}},
                          {{"price", "fifty"}}};
  for (const Json& offer : unknown) {
    SCOPED_TRACE(WriteJson(offer));
    showOffer(offer);
    EXPECT_FALSE(Shows("UnlockPrice"));
    EXPECT_FALSE(Says("Service_Error"));
    PressAndWait("UnlockButton");
    EXPECT_THAT(Requests("open_diy_color_card"), IsEmpty());
    EXPECT_TRUE(Says("Service_Error"));
    // An empty hold lets later requests through but does not answer those already held. They are
    // released one by one until none is left, however many look-ups this round has made.
    host().Hold({});
    while (!host().Held().empty()) Release("magic_cube");
    EXPECT_EQ(Find("UnlockPrice").text, std::to_string(devhost::Catalogue::kColorWheelPrice))
        << "the price is asked for again";
    // The next round expects no Service_Error before its unlock button is pressed, so the tip of
    // this round has to be gone first.
    StepUntil("the tip to go", [&] { return !Says("Service_Error"); });
  }
  EXPECT_EQ(SampleUser("1001").coins, 1000);
  EXPECT_EQ(SignedInUser().coinNumber(), 1000);

  // Zero is a known price and is shown as "0"; it must not be mistaken for a missing one.
  const std::pair<Json, std::string> known[] = {{{{"price", 0}}, "0"}, {{{"price", "35"}}, "35"}};
  for (const auto& [offer, shown] : known) {
    SCOPED_TRACE(WriteJson(offer));
    showOffer(offer);
    EXPECT_EQ(Find("UnlockPrice").text, shown);
  }
}

// A price that does not read as a number leaves only the price unknown: the reply still says
// whether the custom colour is unlocked, and an unlocked one opens its picker.
TEST_F(EditorPromises, AnUnreadablePriceDoesNotHideThatTheCustomColorIsUnlocked) {
  Tolerate("names no price");
  for (const char* price : {"", "abc"}) {
    // With is_show 1 the card opens the slider and there is no button to press. With 0 the button
    // is there without a price, and pressing it buys nothing.
    for (const int isShow : {1, 0}) {
      SCOPED_TRACE(fmt::format("is_show {}, price \"{}\"", isShow, price));
      host().Hold({"magic_cube"});
      Open();
      ReplyWith("magic_cube", {{"is_show", isShow}, {"price", price}});
      OpenHairColors();
      PressCard(0);
      EXPECT_EQ(Shows("HueSlider"), isShow != 0);
      EXPECT_EQ(Shows("UnlockButton"), isShow == 0);
      EXPECT_FALSE(Shows("UnlockPrice"));
      if (isShow == 0) PressAndWait("UnlockButton");
      EXPECT_THAT(Requests("open_diy_color_card"), IsEmpty());
      host().Hold({});
      while (!host().Held().empty()) Release("magic_cube");
    }
  }
  EXPECT_EQ(SignedInUser().coinNumber(), 1000);
}

// The reply stands, but the log file still shows the host that its back-end sends a price that
// does not read, in one warning that names the price and the request; a price that reads adds none.
TEST_F(EditorPromises, AnUnreadablePriceLeavesAWarningInTheLogFile) {
  Tolerate("names no price");
  // Counts the log lines that hold the level, the request's path and the word "price" together; a
  // warning that lacks one of them is not counted.
  const auto warnings = [&] {
    return std::ranges::count_if(LogFileLines(), [](const std::string& line) {
      return Contains(line, "[WARNING]") && Contains(line, "veltrin/v1/virtual/magic_cube") &&
             Contains(line, "price");
    });
  };
  const std::pair<Json, int> prices[] = {{"", 1}, {"abc", 1}, {35, 0}, {"35", 0}};
  for (const auto& [price, lines] : prices) {
    SCOPED_TRACE(WriteJson(price));
    host().Hold({"magic_cube"});
    Open();
    // Counted while the look-up is still held, so that the difference below is what this one reply
    // adds, whatever earlier rounds have left in the log.
    const auto before = warnings();
    ReplyWith("magic_cube", {{"is_show", 1}, {"price", price}});
    Rest();
    EXPECT_EQ(warnings() - before, lines);
    host().Hold({});
    while (!host().Held().empty()) Release("magic_cube");
  }
}

TEST_F(EditorPromises, APricedBuffIsListedOnceAndUsedEvenWithoutItsTime) {
  host().Hold({"getConfigs", "buyDress"});
  backend().store().Grant("1001", kPricedHat);
  Open();
  // Stands in for the whole catalogue: one item for 30 coins that is marked as owned and names no
  // time. The user has also been granted it above, so it could be listed from both sources.
  ReplyWith("getConfigs", ParseJson(R"({"panels": [{"pid": 310007, "femaleNodes": [{"nid": 20107002,
      "label": {"type": 7, "presentPrice": 30, "extra": {"owned": 1}}}]}]})"));
  Rest();
  Try(kPricedHat);
  Press("SaveButton");
  // The purchase succeeds with an empty reply, which brings no time for the item either. The next
  // save must still treat it as paid for, or it would buy it again.
  ReplyWith("buyDress", Json::object());
  StepSeconds(4);
  PressAndWait("SaveButton");
  // One request with the id in it once. A double listing would show as a repeated id, and a second
  // purchase as a balance of 940 instead of 970.
  EXPECT_THAT(Requests("buyDress"), ElementsAre(Json{{"dress_ids", "20107002"}}));
  EXPECT_EQ(SignedInUser().coinNumber(), 970);
}

TEST_F(EditorPromises, APricedDefaultCardIsChargedOnlyWhenItsColorIsPutOn) {
  // The price is put on the card before Open(), because the editor asks for the catalogue as it
  // opens.
  for (auto& card : backend().catalogue().cards) {
    if (card.id == 20202003) card.price = 25;
  }
  Store(R"({"decID":20102002,"decColor":"F4CA86"})");
  Open();
  Press("PinchButton");
  // The stored hair wears a colour of its own, so the newly priced card costs nothing yet. It is
  // charged once hair 20102003 is put on without a card being chosen for it.
  EXPECT_EQ(Caption(), "Save");
  Try(20102003);
  PressAndWait("SaveButton");
  EXPECT_THAT(Booked(Booking::Charged), ElementsAre(20202003));
}

TEST_F(EditorPromises, ASaveButtonThatSaysSaveSpendsNoCoins) {
  Open();
  Try(kUnusedBuff);
  EXPECT_EQ(Caption(), "Save") << "a free buff is only put to use";
  KeepHairCard(kPricedCard);
  Press("DressupButton");
  // The same buff is tapped twice more after the priced colour was kept. The caption has to follow
  // everything that is worn, not just the last tap.
  Try(kUnusedBuff);
  Try(kUnusedBuff);
  EXPECT_EQ(Caption(), "Buy") << "the colour still costs coins";
  Press("SaveButton");
  // With something to pay for, the button opens the payment form, and no purchase is sent until
  // the user confirms there.
  EXPECT_TRUE(HasForm("PinchSmallPaymentForm"));
  EXPECT_THAT(Requests("buyDress"), IsEmpty());
}

// Ownership

TEST_F(EditorPromises, UntickingRestoresWhatWasSaved) {
  // In the first case the hoodie is unticked, so 20103005 comes back and the hat is bought. In the
  // second the saved top returns, not the jeans tried on before the dress; the background is not
  // part of Stored(). In the third, 20108001 comes back beside the buff. In the last it cannot,
  // because the jeans stay on.
  const struct {
    const char* saved;
    std::vector<int> tried;  // The first entry of the form is unticked.
    std::vector<int> stored;
  } cases[] = {
      {R"({"decID":20103005})", {kHoodie, kPricedHat}, {kDenim, kPricedHat}},
      {R"({"decID":20103005})", {kJeans, kDress, kPricedBackground}, {kDenim}},
      {R"({"decID":20108001})", {kHoodie, kUnusedBuff}, {kUnusedBuff, 20108001}},
      {R"({"decID":20108001})", {kHoodie, kJeans}, {kJeans}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(fmt::format("case {}", &test - cases));
    Store(test.saved);
    Open();
    for (const int id : test.tried) Try(id);
    Press("SaveButton");
    ToggleEntry(0);
    PressAndWait("PayButton");
    std::vector<int> stored;
    // The ids are compared place by place, so the expected lists above have to be in the order in
    // which Stored() yields its entries.
    for (const auto& [id, color] : Stored()) stored.push_back(id);
    EXPECT_EQ(stored, test.stored);
    EXPECT_EQ(Shown(), Stored());
    EXPECT_EQ(Caption(), "Saved");
  }
}

TEST_F(EditorPromises, AnUntickedColorOrBackgroundGoesBackToTheSavedOne) {
  Open();
  // The colour and the background are noted before anything is tried on, as what unticking has to
  // bring back.
  const std::string hair = Shown().at(kBob);
  const std::string background = BackgroundShown();
  Try(kHoodie);
  Try(kPricedBackground);
  KeepHairCard(kPricedCard);
  Press("SaveButton");
  // Entry 0, the hoodie, stays ticked. Entries 1 and 2 are the background and the hair colour, so
  // the hoodie is the one charge.
  ToggleEntry(1);
  ToggleEntry(2);
  PressAndWait("PayButton");
  EXPECT_THAT(Booked(Booking::Charged), ElementsAre(kHoodie));
  EXPECT_EQ(Stored().at(kBob), hair);
  EXPECT_EQ(Shown(), Stored());
  EXPECT_EQ(SavedOutfit()["bgImageID"], kSavedBackground);
  EXPECT_EQ(BackgroundShown(), background);
}

TEST_F(EditorPromises, TheHistoryAndGenderSavesTakeUnpaidTryOnsOff) {
  Open();
  Try(kPricedHat);
  Try(kPricedBackground);
  // The priced hat and background are still on and unpaid here. Restoring a history record and
  // saving must store that record alone, with the background saved before.
  PressAndWait("HistoryButton");
  PressHistory(2);
  PressAndWait("SaveButton");
  const Look restored = Stored();
  EXPECT_THAT(restored, ElementsAre(Key(20102004), Key(kTee), Key(20104002)));
  EXPECT_EQ(Shown(), restored);
  EXPECT_EQ(SavedOutfit()["bgImageID"], kSavedBackground);

  Press("DressupButton");
  Try(kDress);
  KeepHairCard(kPricedCard);
  // The second half does the same with a gender change: the dress and the colour are unpaid when
  // the man is saved, and going back to the woman has to bring the restored outfit without them.
  PreviewMan();
  PressAndWait("SaveButton");
  PressPicture("pinch_sex_female");
  PressAndWait("SaveButton");
  EXPECT_EQ(Stored(), restored);
  EXPECT_EQ(Shown(), restored);
}

TEST_F(EditorPromises, LeavingTheColorViewAnyWayButBySavingGivesTheColorUp) {
  Open();
  const Look before = Shown();
  const std::function<void()> ways[] = {[&] { Press("OnColorCloseButtonClick"); },
                                        [&] { Press("SexButton"); },
                                        [&] { PressPicture("/nose_"); }};
  for (const auto& leave : ways) {
    OpenHairColors();
    PressCard(kPricedCard);
    // Shows that the colour really was on the hair. Without this, a card press that did nothing
    // would also pass the comparison after leaving.
    EXPECT_EQ(Shown().at(kBob), CardColor(kPricedCard));
    leave();
    EXPECT_EQ(Shown(), before);
    Press("DressupButton");
  }
}

TEST_F(EditorPromises, ALateSaveReplyDoesNotMakeALaterTryOnFree) {
  host().Hold({"setConfigs"});
  Open();
  Try(kTee);
  PressAndWait("SaveButton");
  EXPECT_EQ(Caption(), "Save");
  Try(kHoodie);
  // The reply is for the record with the tee, but the hoodie is worn by now. Taking the outfit on
  // screen as stored would turn the caption to "Saved" and give the hoodie away.
  Release("setConfigs");
  EXPECT_EQ(Caption(), "Buy");
  Press("SaveButton");
  Release("setConfigs");
  EXPECT_THAT(Booked(Booking::Charged), ElementsAre(kHoodie));
}

// Saving

TEST_F(EditorPromises, NothingIsSavedBeforeTheOutfitHasLoaded) {
  options.user = "1003";
  // The user's configuration is asked for twice: the first reply lets the module reach the editor,
  // and the second brings the outfit. Between the two, Save must not even upload a picture, as it
  // could overwrite an outfit that is not known yet.
  host().Hold({"userConfigs"});
  Start();
  Send(devhost::EditorMessage());
  Release("userConfigs");
  Settle("ProcedurePinch");
  Try(kTee);
  PressAndWait("SaveButton");
  EXPECT_THAT(Requests("uploadImage"), IsEmpty());
  Release("userConfigs");
  PressAndWait("SaveButton");
  EXPECT_THAT(Requests("setConfigs"), SizeIs(1));
}

TEST_F(EditorPromises, TheNewestSaveIsStoredLast) {
  host().Hold({"uploadImage", "setConfigs"});
  Open();
  Try(20103001);
  PressAndWait("SaveButton");
  // The first save gets as far as its record, which stays held. The two saves after it stop at
  // their pictures.
  Release("uploadImage");
  Try(kBeret);
  PressAndWait("SaveButton");
  Try(kTee);
  PressAndWait("SaveButton");
  // The newest picture is answered before the one of the middle save, so the order of replies is
  // the reverse of the order of saves.
  host().Release(host().Held().back().trans);
  Release("uploadImage");
  EXPECT_THAT(Requests("setConfigs"), SizeIs(1)) << "the first record is still on its way";
  Release("setConfigs");
  EXPECT_EQ(Caption(), "Save");
  Release("setConfigs");
  // setConfigs is still on hold, so an empty list means that no third record followed. The middle
  // save was passed over, and the second record posted was the newest.
  EXPECT_THAT(host().Held(), IsEmpty());
  EXPECT_EQ(Stored(), Shown());
  EXPECT_EQ(Caption(), "Saved");
}

// A record whose reply never comes may still be dealt with at any time, but it holds up a newer
// one for half a minute at most: in this visit, in the next and after a quit.
TEST_F(EditorPromises, ARecordWithoutAReplyHoldsUpLaterSavesForHalfAMinute) {
  host().Hold({"setConfigs"});
  Open();
  Try(kTee);
  PressAndWait("SaveButton");
  AwaitHeld("setConfigs");
  // The first record stays held, while requests from here on are answered at once.
  host().Hold({});
  Try(kBeret);
  PressAndWait("SaveButton");
  // 25 s is short of the limit, so the second record still waits. The 6 s that follow bring it to
  // 31 s, past the 30 s, and it is posted although the first has no answer.
  StepSeconds(kPatience - 5);
  EXPECT_THAT(Requests("setConfigs"), SizeIs(1)) << "one record is on its way as a rule";
  EXPECT_EQ(Caption(), "Save");
  StepSeconds(6);
  EXPECT_THAT(Requests("setConfigs"), SizeIs(2));
  EXPECT_EQ(Stored(), Shown());
  EXPECT_EQ(Caption(), "Saved");

  // The ways to go on with the first record still unanswered: staying in the visit, opening the
  // editor again, and quitting before opening it.
  const std::function<void()> comebacks[] = {[] {}, [&] { Open(); },
                                             [&] {
                                               Send(devhost::QuitMessage());
                                               Settle("ProcedureEmpty");
                                               Open();
                                             }};
  for (const auto& comeBack : comebacks) {
    SCOPED_TRACE(&comeBack - comebacks);
    const size_t posted = Requests("setConfigs").size();
    comeBack();
    Try(kBeret);
    PressAndWait("SaveButton");
    // Posted without another half minute of waiting: a record that has been waited out once does
    // not hold up the saves after it.
    EXPECT_THAT(Requests("setConfigs"), SizeIs(posted + 1));
    EXPECT_EQ(Stored(), Shown());
    EXPECT_EQ(Caption(), "Saved");
  }
  EXPECT_FALSE(Says("Service_Error"));
  // The very first record is still unanswered, so everything above was saved past it.
  EXPECT_THAT(host().Held(), SizeIs(1));
}

// The back-end stores what it deals with last, and only a reply says that it has dealt with a
// request: a late answer to an older record is no news to the user. When it says that the older one
// is stored, the newer goes again, half a minute after each failure.
TEST_F(EditorPromises, ALateAnswerLeavesTheNewestRecordStored) {
  enum Late { kStored, kStoredAndTheRepostFails, kFailed };
  // The last number is how often the newest record goes again after the late answer: once when the
  // older one was stored, twice when that repost fails, and not at all when the older one failed
  // and so replaced nothing.
  const struct {
    Late late;
    int older, newer;  ///< Tried on before each save.
    size_t reposts;
  } cases[] = {{kStored, kTee, kBeret, 1},
               {kStoredAndTheRepostFails, kDenim, kBeret, 2},
               {kFailed, kTee, kBeret, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.late);
    host().Hold({"setConfigs"});
    Open();
    Try(test.older);
    PressAndWait("SaveButton");
    Try(test.newer);
    PressAndWait("SaveButton");
    // 31 s take the older record past its half minute, so the newer one is posted beside it and
    // both are held.
    StepSeconds(kPatience + 1);
    ASSERT_THAT(host().Held(), SizeIs(2));
    const Json newest = Requests("setConfigs").back();
    // The newest is answered first, which leaves the older record as the only one held and makes
    // its answer the late one.
    host().Release(host().Held().back().trans);
    Rest();
    const Look saved = Shown();
    EXPECT_EQ(Stored(), saved);
    EXPECT_EQ(Caption(), "Saved");

    const size_t posted = Requests("setConfigs").size();
    test.late == kFailed ? FailRequest("setConfigs") : Release("setConfigs");
    Rest();
    EXPECT_EQ(Caption(), test.late == kFailed ? "Saved" : "Save")
        << "the back-end may hold the older record for now";
    if (test.late != kFailed) {
      EXPECT_NE(Stored(), saved) << "the back-end holds the older record for now";
      ASSERT_THAT(Requests("setConfigs"), SizeIs(posted + 1));
      // The repost has to carry the same record as before, not one made afresh.
      EXPECT_EQ(Requests("setConfigs").back(), newest);
    }
    if (test.late == kStoredAndTheRepostFails) {
      FailRequest("setConfigs");
      Rest();
      EXPECT_EQ(Caption(), "Save") << "the back-end holds the older record";
      // 28 s after the failure nothing has been sent. 3 s more make 31 s, and the record goes out
      // again.
      StepSeconds(kPatience - 2);
      EXPECT_THAT(host().Held(), IsEmpty());
      StepSeconds(3);
    }
    if (test.late != kFailed) Release("setConfigs");
    EXPECT_THAT(Requests("setConfigs"), SizeIs(posted + test.reposts));
    EXPECT_EQ(Stored(), saved);
    EXPECT_EQ(Caption(), "Saved");
    EXPECT_FALSE(Says("Service_Error"));
  }
}

TEST_F(EditorPromises, AFailedSaveRestoresTheCaptionAndTheGender) {
  Open();
  Try(kTee);
  for (const char* api : {"uploadImage", "setConfigs"}) {
    SCOPED_TRACE(api);
    // Each call replaces the set on hold, so in the second round the upload passes and the save
    // fails one step later, at its record.
    host().Hold({api});
    PressAndWait("SaveButton");
    FailRequest(api);
    Rest();
    EXPECT_TRUE(Says("Service_Error"));
    EXPECT_EQ(Caption(), "Save");

    PreviewMan();
    PressAndWait("SaveButton");
    // The gender view is left before the failure arrives, so the gender and the outfit have to be
    // restored from another view.
    Press("DressupButton");
    FailRequest(api);
    Rest();
    EXPECT_EQ(SignedInUser().gender(), UserGender::Famale);
    EXPECT_THAT(Shown(), testing::Contains(Key(kTee)));
    Try(kTee);
  }
}

TEST_F(EditorPromises, APreviewFromTheHistoryLeavesNothingBehind) {
  Open();
  PressAndWait("HistoryButton");
  PressHistory(1);
  EXPECT_THAT(Shown(), testing::Contains(Key(kBeret)));
  PressHistory(2);
  EXPECT_THAT(Shown(), ElementsAre(Key(20102004), Key(kTee), Key(20104002)));
  // A second tap on the record being previewed ends the preview; leaving the view, as below, does
  // so too.
  PressHistory(2);
  EXPECT_EQ(Shown(), Stored());
  PressHistory(1);
  Press("DressupButton");
  EXPECT_EQ(Shown(), Stored());
}

TEST_F(EditorPromises, RecoloringAndRestoringKeepTheMaskAndTheColorSource) {
  // The custom colour has to be owned, or the record that uses it could not be saved again without
  // paying.
  backend().store().Grant("1001", devhost::Catalogue::kColorWheel);
  Store(R"({"decID":20102003,"decColor":"123456","colorSource":1,"isOpenMask":1})");
  // A newer record on top moves the coloured one into the history, from where it is restored.
  Store("");
  Open();
  PressAndWait("HistoryButton");
  PressHistory(1);
  PressAndWait("SaveButton");
  EXPECT_EQ(StoredEntry(20102003),
            ParseJson(R"({"isOpenMask":1,"colorSource":1,"decID":20102003,"decColor":"123456"})"));
  KeepHairCard(kFreeCard);
  PressAndWait("SaveButton");
  // A card changes the colour and sets colorSource from 1 to 0, but isOpenMask stays 1, as it
  // belongs to the hair and not to its colour.
  EXPECT_EQ(StoredEntry(20102003),
            ParseJson(R"({"isOpenMask":1,"colorSource":0,"decID":20102003,"decColor":"F4CA86"})"));
}

TEST_F(EditorPromises, WhatCannotBeShownIsNeitherPaidForNorSaved) {
  options.user = "1002";
  const int top = 10103003;
  const std::string part = devhost::Catalogue::Load(options.content).FindItem(top)->asset;
  // The model and the background picture are taken away before the editor opens, so the catalogue
  // still offers both items but neither can be loaded.
  ReplaceAsset("Assets/Game/UpdateOnUse/Entities/Character/Male/" + part + ".glb", std::nullopt);
  ReplaceAsset("Assets/Game/UpdateOnUse/Textures/Shop/Background/bg_05.png", std::nullopt);
  Tolerate(part);
  Open();
  const Json saved = SavedOutfit();
  Try(top);
  Try(kPricedBackground);
  PressAndWait("SaveButton");
  EXPECT_THAT(Requests("buyDress"), IsEmpty());
  EXPECT_THAT(Requests("setConfigs"), SizeIs(1));
  // The save does go out, as one record, but it repeats the outfit and background from before the
  // try-ons.
  EXPECT_EQ(Stored(), LookOf(saved));
  EXPECT_EQ(SavedOutfit()["bgImageID"], saved["bgImageID"]);
}

TEST_F(EditorPromises, TheLastBackgroundChosenWins) {
  Open();
  const std::string saved = BackgroundShown();
  PinchPanelForm& panel = *GameEntry::Procedure().CurrentAs<ProcedurePinch>()->GetPinchPanelForm();
  // In one frame, so that the first is still loading when the cached second one is shown.
  for (const int id : {kFreeBackground, kSavedBackground})
    panel.OnItemDecClick(id, std::make_shared<DecorationItem>(), 0);
  Rest();
  // The saved background was chosen last. The other one may finish loading after it and must not
  // take its place.
  EXPECT_EQ(BackgroundShown(), saved);
}

TEST_F(EditorPromises, AVisitEndsClean) {
  // Two states to be cut short by the host: a buff that is not owned has just been tapped, or the
  // payment form is open.
  const std::function<void()> leftOpen[] = {[&] { Try(kUnownedBuff); },
                                            [&] {
                                              Try(kHoodie);
                                              Try(kJeans);
                                              Press("SaveButton");
                                            }};
  for (const auto& open : leftOpen) {
    Open();
    open();
    Send(devhost::LiveMessage());
    Settle("ProcedureLiveBroadcast");
    EXPECT_THAT(State().forms, ElementsAre("LiveBoardcastForm"));
    EXPECT_THAT(Entities("CharacterBackGround"), IsEmpty());
  }

  host().Hold({"getConfigs"});
  Open();
  Open();
  // Two visits have each asked for the catalogue, and the older request is answered first. Its
  // reply must not fill the panel of the current visit.
  Release("getConfigs");
  EXPECT_THAT(FindAll("Card"), IsEmpty()) << "that was the earlier visit's catalogue";
  Release("getConfigs");
  EXPECT_THAT(FindAll("Card"), testing::Not(IsEmpty()));
  Leave();
  EXPECT_THAT(State().entities, IsEmpty());
}

}  // namespace
}  // namespace corvane
