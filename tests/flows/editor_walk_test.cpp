// A seeded random walk through the editor, with replies delayed, reordered and failed, that holds
// every request against the editor's promises. CORVANE_WALKS sets the number of seeds.

#include <cstdlib>
#include <random>

#include "editor/pinch_panel_form.h"
#include "engine/io/digest.h"
#include "flows/editor_test.h"

namespace corvane {
namespace {

constexpr int kMoves = 1000;
constexpr int kUsualWalks = 4;

int WalkCount() {
  const char* count = std::getenv("CORVANE_WALKS");
  return count ? ParseInt(count) : kUsualWalks;
}

class EditorWalk : public EditorTest, public testing::WithParamInterface<int> {
 protected:
  /// A request whose reply the module has yet to get.
  struct Pending {
    Sent request;
    std::optional<devhost::Reply> reply = {};  ///< Once the back-end has dealt with it.
  };

  void SetUp() override {
    Tolerate("sendRequest error");
    Tolerate("Color faild");
    options.user = std::to_string(1001 + GetParam() % 3);
    countryCode = GetParam() % 4 == 3 ? "SA" : "US";
    PriceNearlyEverything();
    Start();
    host().Hold({"Configs", "uploadImage", "buyDress", "color_card_list", "magic_cube",
                 "open_diy_color_card"});
    host().onSent = [this, record = host().onSent](const Sent& call) {
      record(call);
      if (call.kind == Sent::Kind::Request) Check(call);
    };
    Reenter();
  }

  void Move() {
    const size_t dice = Below(200);
    if (dice < 1 || (dice < 40 && IsStuck())) {
      Reenter();
    } else if (dice < 70 && !pending_.empty()) {
      Advance(Below(pending_.size()), /*mayFail=*/true);
    } else if (HasForm("LoadingForm")) {
      Step(90);
    } else {
      TapSomething();
    }
    Step(static_cast<int>(Below(3)));
    CheckCaption();
  }

  void AnswerAll() {
    for (Rest(); !pending_.empty(); Rest()) Advance(0, /*mayFail=*/false);
  }

  bool knewEveryPrice = true;

 private:
  size_t Below(size_t limit) { return random_() % limit; }

  /// So that most taps put something unpaid on. What the user has worn stays as it is.
  void PriceNearlyEverything() {
    std::string worn;
    for (const std::string& record : backend().store().Outfits(options.user, 99)) {
      const Json fields = ParseJson(record);
      worn += *DecodeBase64(fields[fields["lastCfg"].get<std::string>()].get<std::string>());
    }
    for (devhost::Item& item : backend().catalogue().items) {
      if (item.isDefault || item.offer.tag == devhost::Tag::Buff ||
          Contains(worn, std::to_string(item.id)))
        continue;
      item.offer.price = 7;
    }
    for (devhost::ColorCard& card : backend().catalogue().cards) {
      if (!card.isDefault && !Contains(worn, card.color)) card.price = 3;
    }
  }

  /// After the back button, and after the catalogue has failed.
  bool IsStuck() const {
    const auto* editor = GameEntry::Procedure().CurrentAs<ProcedurePinch>();
    return pending_.empty() && !(editor && editor->Catalogue());
  }

  void Reenter() { Send(Below(2) ? devhost::EditorMessage() : devhost::NightClubMessage()); }

  /// The back-end deals with the request, or the module gets the reply, or both.
  void Advance(size_t index, bool mayFail) {
    Pending& pending = pending_[index];
    const Sent request = pending.request;
    if (!pending.reply) {
      // Without the user's outfit the module cannot know what is stored, so that one is only late.
      const bool fails = mayFail && Below(6) == 0 && !request.api.ends_with("userConfigs");
      pending.reply = fails ? devhost::Reply{503, ""} : backend().Answer(request.api, request.json);
      if (Below(3) == 0) return;
    }
    host().Answer(request.trans, *pending.reply);
    pending_.erase(pending_.begin() + static_cast<ptrdiff_t>(index));
    Step();
  }

  void TapSomething() {
    std::vector<Widget> targets;
    const api::Snapshot state = State();
    const bool modal = HasForm("DialogForm") || Shows("PayButton");
    for (const Widget& widget : state.widgets) {
      if (!modal || widget.form != "PinchPanelForm")
        targets.insert(targets.end(), Appeal(widget), widget);
    }
    if (targets.empty()) return Step(5);
    const Widget target = targets[Below(targets.size())];
    confirmed_ = {target.name, target.text.value_or(""),
                  target.name == "PayButton" ? ParseInt(*Find("Total").text) : 0};
    host().Tap(devhost::CentreOf(target), false);
    confirmed_ = {};
  }

  /// How many lots the widget has in the draw.
  size_t Appeal(const Widget& widget) {
    constexpr std::pair<std::string_view, size_t> kLots[] = {
        {"SaveButton", 8},   {"ColorDiscButton", 10}, {"ColorConfirm", 12}, {"HueSlider", 8},
        {"UnlockButton", 8}, {"PayButton", 4},        {"ItemCell", 5},      {"ColorCell", 3},
        {"GenderCell", 4},   {"HistoryCell", 2},      {"DressupButton", 3}, {"PinchButton", 2},
        {"SpaceCoins", 0},   {"NightClubCoins", 0}};
    for (const auto& [name, lots] : kLots) {
      if (widget.name == name) return lots;
    }
    if (widget.name == "BackButton") return Below(8) == 0;
    return widget.click || widget.name.ends_with("Cell");
  }

  bool IsPending(std::string_view apiEnding) const {
    return std::ranges::any_of(
        pending_, [&](const Pending& pending) { return pending.request.api.ends_with(apiEnding); });
  }

  void Check(const Sent& request) {
    const Json parameters = ParseJson(request.json);
    if (request.api.ends_with("buyDress")) CheckPurchase(parameters["dress_ids"]);
    if (request.api.ends_with("open_diy_color_card")) {
      EXPECT_EQ(confirmed_.button, "UnlockButton");
      EXPECT_FALSE(IsPending("open_diy_color_card"));
      const auto* editor = GameEntry::Procedure().CurrentAs<ProcedurePinch>();
      if (!editor->GetPinchPanelForm()->buyCustomColorResult) knewEveryPrice = false;
    }
    if (request.api == "uploadImage") pictured_ = {Avatar()->Character->Gender, Shown()};
    if (request.api.ends_with("setConfigs")) {
      const Json record = ParseJson(parameters["content"].get<std::string>());
      const std::string field = pictured_.first == UserGender::Male ? "maleCfg" : "femaleCfg";
      ASSERT_EQ(record["lastCfg"], field);
      EXPECT_EQ(LookOf(ParseJson(*DecodeBase64(record[field].get<std::string>()))),
                pictured_.second);
    }
    pending_.push_back({request});
  }

  void CheckPurchase(const std::string& ids) {
    if (ids.empty()) return;
    int price = 0;
    for (const std::string_view text : Split(ids, ',')) {
      const int id = ParseInt(text);
      const devhost::Item* item = backend().catalogue().FindItem(id);
      price += item ? item->offer.price : backend().catalogue().FindCard(id)->price;
      EXPECT_THAT(Booked(Booking::Charged), testing::Not(testing::Contains(id)));
      for (const Pending& other : pending_) {
        EXPECT_FALSE(other.request.api.ends_with("buyDress") && Contains(other.request.json, text))
            << id;
      }
    }
    if (confirmed_.button == "PayButton") {
      EXPECT_EQ(price, confirmed_.total);
    } else {
      EXPECT_EQ(confirmed_.button, "SaveButton");
      EXPECT_TRUE(!Contains(ids, ",") && (price == 0 || confirmed_.caption == "Buy")) << ids;
    }
  }

  void CheckCaption() {
    // Until the catalogue and the replies to the saves are in, the module cannot know better.
    if (IsPending("Configs") || !Avatar() || !Avatar()->IsSettled() || !Shows("Card")) return;
    if (Shows("SaveButton") && Caption() == "Saved") {
      EXPECT_FALSE(SavedOutfit().empty());
      EXPECT_EQ(Shown(), Stored());
    }
  }

  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  std::vector<Pending> pending_;
  struct {
    std::string button;
    std::string caption;
    int total = 0;
  } confirmed_;                           // The tap that is being made.
  std::pair<UserGender, Look> pictured_;  // When the latest picture was taken.
};
INSTANTIATE_TEST_SUITE_P(Editor, EditorWalk, testing::Range(0, WalkCount()));

TEST_P(EditorWalk, KeepsThePromises) {
  for (int move = 0; move < kMoves && !HasFailure(); ++move) {
    SCOPED_TRACE(fmt::format("move {}", move));
    Move();
  }
  AnswerAll();
  EXPECT_THAT(Booked(Booking::SavedUnpaid), testing::IsEmpty());
  if (knewEveryPrice) {
    EXPECT_EQ(SignedInUser().coinNumber(), SampleUser(options.user).coins);
  }
  if (GetParam() < kUsualWalks) {
    EXPECT_THAT(Requests("setConfigs"), testing::Not(testing::IsEmpty())) << "the walk got nowhere";
  }
  if (!SavedOutfit().empty()) {
    EXPECT_EQ(ParseJson(SignedInUser().UserWearing), SavedOutfit());
  }
}

}  // namespace
}  // namespace corvane
