// A seeded random walk through the editor, with replies delayed, reordered and failed, that holds
// every request against the editor's promises. In some visits every answer about the custom
// colour's price fails or names no price, some outfit records stall for over half a minute, to be
// answered after a newer save, one is never answered at all, and the answers to others are lost.
// The back-end stores records in one order and answers them in another. CORVANE_WALKS sets the
// number of seeds.

#include <array>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "editor/pinch_panel_form.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/io/digest.h"
#include "flows/editor_test.h"

namespace corvane {
namespace {

constexpr int kMoves = 1000;
constexpr int kUsualWalks = 4;
/// Game seconds: longer than any patience that the module might have with a reply.
constexpr double kStall = 31;
/// So that the colour view often leads to the custom colour's offer.
constexpr size_t kCustomEntryLots = 40;

int WalkCount() {
  const char* count = std::getenv("CORVANE_WALKS");
  return count ? ParseInt(count) : kUsualWalks;
}

class EditorWalk : public EditorTest, public testing::WithParamInterface<int> {
 protected:
  /// A request whose reply the module has yet to get.
  struct Pending {
    Sent request;
    int number;           ///< Counts the requests of the walk.
    double sentAt;        ///< Game time.
    bool stalls = false;  ///< An outfit record that waits for kStall and a newer save.
    bool fails = false;
    bool priceless = false;                    ///< A price look-up whose answer names no price.
    std::optional<devhost::Reply> reply = {};  ///< Once the back-end has dealt with it.
    int stored = 0;           ///< Its place among the records that the back-end has stored, from 1.
    std::string record = {};  ///< Of an outfit record.
  };
  /// What the answers to the custom colour's price say in a visit.
  enum LookUps { kPrices, kFailures, kNoPrices };

  void SetUp() override {
    Tolerate("sendRequest error");
    Tolerate("Color faild");
    Tolerate("names no price");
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
    const std::vector<size_t> ready = Ready();
    if (dice < 1 || (dice < 40 && IsStuck())) {
      Reenter();
    } else if (dice < 70 && !ready.empty()) {
      Advance(ready[Below(ready.size())], /*mayFail=*/true);
    } else if (dice < 76 && std::ranges::any_of(pending_, &Pending::stalls)) {
      StepSeconds(6);
    } else if (HasForm("LoadingForm")) {
      Step(90);
    } else {
      TapSomething();
    }
    Step(static_cast<int>(Below(3)));
    CheckCaption();
  }

  void AnswerAll() {
    // A record that has to be posted again may wait a while after a failure.
    do {
      for (Rest(); !pending_.empty(); Rest()) Advance(0, /*mayFail=*/false);
      StepSeconds(kStall);
    } while (!pending_.empty());
  }

  /// The newest save's record, of those posted whose first post has not failed; empty when none.
  std::string NewestPosted() const {
    std::string newest;
    int newestSave = 0;
    for (const auto& [record, save] : saveOf_) {
      if (save <= newestSave || failed_.contains(record)) continue;
      newest = record;
      newestSave = save;
    }
    return newest;
  }
  /// Whether no client could tell what the back-end holds: the record that it stored last is not
  /// the newest save's, and its answer was lost.
  bool IsUncatchable() const { return lastStoredLost_ && lastStored_ != NewestPosted(); }

  /// Tries of the unlock while no price showed, by what the visit's look-ups said.
  std::array<int, 3> unlocksWithoutPrice{};
  int stallsOutlived = 0;      ///< Stalled records answered after a newer save.
  int answeredOutOfOrder = 0;  ///< Records answered before one that the back-end stored earlier.
  int lostAnswers = 0;         ///< Records stored whose answers were lost.
  bool abandoned = false;      ///< Whether an outfit record is left unanswered for good.
  int postedAfterAbandon = 0;  ///< New outfit records posted after that one.

  static Json OutfitOf(const std::string& record) {
    const Json fields = ParseJson(record);
    return ParseJson(
        *DecodeBase64(fields[fields["lastCfg"].get<std::string>()].get<std::string>()));
  }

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

  void Reenter() {
    // Until an unlock has been tried after each kind: after an unlock no offer shows.
    const bool failures = unlocksWithoutPrice[kFailures] == 0;
    const bool noPrices = unlocksWithoutPrice[kNoPrices] == 0;
    lookUps_ = kPrices;
    if (failures != noPrices) {
      lookUps_ = failures ? kFailures : kNoPrices;
    } else if (failures || Below(3) == 0) {
      lookUps_ = Below(2) ? kFailures : kNoPrices;
    }
    Send(Below(2) ? devhost::EditorMessage() : devhost::NightClubMessage());
  }

  static double Now() { return Service<Time>().now; }

  /// The requests that may be dealt with now. A stalled record waits until it has stalled long
  /// enough and a newer save has got as far as it can, or for good measure ten times as long.
  std::vector<size_t> Ready() const {
    std::vector<size_t> ready;
    for (size_t i = 0; i < pending_.size(); ++i) {
      const Pending& pending = pending_[i];
      const double waited = Now() - pending.sentAt;
      if (!pending.stalls || (waited > kStall && IsOutlived(pending)) || waited > 10 * kStall)
        ready.push_back(i);
    }
    return ready;
  }

  /// Whether no record that the back-end has stored earlier still waits for its answer.
  bool IsInOrder(const Pending& pending) const {
    return !pending.stored || std::ranges::none_of(pending_, [&](const Pending& other) {
      return other.stored && other.stored < pending.stored;
    });
  }
  /// Whether a record has been stored and its answer has yet to come.
  bool IsAnyAnswerDue() const {
    return std::ranges::any_of(pending_, [](const Pending& pending) { return pending.stored; });
  }

  /// Whether a newer save has begun, and none of its requests is pending.
  bool IsOutlived(const Pending& stalled) const {
    return latestUpload_ > stalled.number &&
           std::ranges::none_of(pending_, [&](const Pending& other) {
             return other.number > stalled.number && IsOfSave(other.request.api);
           });
  }
  static bool IsOfSave(std::string_view api) {
    return api == "uploadImage" || api.ends_with("setConfigs");
  }

  /// The back-end deals with the request, or the module gets the reply, or both.
  void Advance(size_t index, bool mayFail) {
    Pending& pending = pending_[index];
    const Sent request = pending.request;
    if (!pending.reply) {
      // Without the user's outfit the module cannot know what is stored, so that one is only late.
      const bool fails =
          pending.fails || (mayFail && Below(6) == 0 && !request.api.ends_with("userConfigs"));
      pending.reply = fails ? devhost::Reply{503, ""} : backend().Answer(request.api, request.json);
      if (pending.priceless && !fails) pending.reply = WithoutPrice(*pending.reply);
      if (pending.stalls) stallsOutlived += IsOutlived(pending);
      if (!pending.record.empty() && !fails) {
        pending.stored = ++stores_;
        lastStored_ = pending.record;
        lastStoredLost_ = false;
        if (mayFail && Below(5) == 0) return Lose(index);
      }
      // Records wait for their answers more often, so that two may wait at once.
      if (Below(pending.record.empty() ? 3 : 2) == 0) return;
    }
    if (!pending.record.empty()) NoteAnswer(pending);
    host().Answer(request.trans, *pending.reply);
    pending_.erase(pending_.begin() + static_cast<ptrdiff_t>(index));
    Step();
  }

  void Lose(size_t index) {
    ++lostAnswers;
    lastStoredLost_ = true;
    pending_.erase(pending_.begin() + static_cast<ptrdiff_t>(index));
  }

  /// The module is about to hear of the record. Its first post alone failing ends its save.
  void NoteAnswer(const Pending& answered) {
    answeredOutOfOrder += !IsInOrder(answered);
    const std::string& record = answered.record;
    if (answered.stored) {
      succeeded_.insert(record);
      return;
    }
    const bool others = std::ranges::any_of(pending_, [&](const Pending& other) {
      return &other != &answered && other.record == record;
    });
    if (posts_[record] == 1 && !others && !succeeded_.contains(record)) failed_.insert(record);
  }

  /// No price, or a negative one.
  devhost::Reply WithoutPrice(devhost::Reply reply) {
    Json body = ParseJson(reply.body);
    if (!body.contains("data")) return reply;
    Json& data = body["data"];
    if (Below(2)) {
      data.erase("price");
    } else {
      data["price"] = -data.value("price", 1);
    }
    return {reply.code, WriteJson(body)};
  }

  void TapSomething() {
    std::vector<Widget> targets;
    const api::Snapshot state = State();
    const bool modal = HasForm("DialogForm") || Shows("PayButton");
    const std::optional<Widget> custom = CustomEntry(state);
    for (const Widget& widget : state.widgets) {
      if (modal && widget.form == "PinchPanelForm") continue;
      const bool isCustom = custom && widget.x == custom->x && widget.y == custom->y;
      targets.insert(targets.end(), isCustom ? kCustomEntryLots : Appeal(widget), widget);
    }
    if (targets.empty()) return Step(5);
    const Widget target = targets[Below(targets.size())];
    confirmed_ = {target.name, target.text.value_or(""), ShownPrice(target.name)};
    if (target.name == "UnlockButton" && lookUps_ != kPrices && !confirmed_.total)
      ++unlocksWithoutPrice[lookUps_];
    host().Tap(devhost::CentreOf(target), false);
    confirmed_ = {};
  }

  /// What the payment form or the custom colour's offer shows that the button costs.
  std::optional<int> ShownPrice(std::string_view button) {
    const std::string_view price = button == "PayButton"      ? "Total"
                                   : button == "UnlockButton" ? "UnlockPrice"
                                                              : "";
    if (price.empty() || !Shows(price)) return std::nullopt;
    return ParseInt(*Find(price).text);
  }

  /// The colour view's first cell, which opens the custom colour's picker or its offer.
  static std::optional<Widget> CustomEntry(const api::Snapshot& state) {
    std::optional<Widget> first;
    for (const Widget& widget : state.widgets) {
      if (widget.name == "ColorCell" &&
          (!first || std::pair(widget.y, widget.x) < std::pair(first->y, first->x)))
        first = widget;
    }
    return first;
  }

  /// How many lots the widget has in the draw.
  size_t Appeal(const Widget& widget) {
    constexpr std::pair<std::string_view, size_t> kLots[] = {
        {"SaveButton", 8},    {"ColorDiscButton", 10}, {"ColorConfirm", 12}, {"HueSlider", 8},
        {"UnlockButton", 30}, {"PayButton", 4},        {"ItemCell", 5},      {"ColorCell", 3},
        {"GenderCell", 4},    {"HistoryCell", 2},      {"DressupButton", 3}, {"PinchButton", 4},
        {"SpaceCoins", 0},    {"NightClubCoins", 0}};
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
      EXPECT_EQ(confirmed_.total, devhost::Catalogue::kColorWheelPrice)
          << "the offer has not shown the price that is charged";
    }
    if (request.api == "uploadImage") pictured_ = {Avatar()->Character->Gender, Shown()};
    const bool isRecord = request.api.ends_with("setConfigs");
    if (isRecord && !CheckRecord(parameters["content"])) return;
    pending_.push_back({request, ++requests_, Now()});
    if (isRecord) pending_.back().record = parameters["content"];
    pending_.back().stalls = request.api.ends_with("setConfigs") && Below(2) == 0;
    pending_.back().fails = lookUps_ == kFailures && request.api.ends_with("magic_cube");
    pending_.back().priceless = lookUps_ == kNoPrices && request.api.ends_with("magic_cube");
    if (request.api == "uploadImage") latestUpload_ = requests_;
  }

  /// A record shows what the latest picture showed, or else is the newest save's, posted again.
  /// Gives false for the one record that is left unanswered.
  bool CheckRecord(const std::string& record) {
    ++posts_[record];
    if (saveOf_.contains(record)) {
      EXPECT_EQ(record, NewestPosted()) << "only the newest save's record goes again";
      return true;
    }
    saveOf_[record] = latestUpload_;
    const std::string field = pictured_.first == UserGender::Male ? "maleCfg" : "femaleCfg";
    EXPECT_EQ(ParseJson(record)["lastCfg"], field);
    EXPECT_EQ(LookOf(OutfitOf(record)), pictured_.second);
    postedAfterAbandon += abandoned;
    if (abandoned || Below(4) != 0) return true;
    abandoned = true;
    return false;
  }

  static PinchPanelForm* Panel() {
    return GameEntry::Procedure().CurrentAs<ProcedurePinch>()->GetPinchPanelForm();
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
    // Nor while a record that it has stored may still displace the newest, unbeknown to it.
    if (IsAnyAnswerDue() || IsUncatchable()) return;
    if (Shows("SaveButton") && Caption() == "Saved") {
      EXPECT_FALSE(SavedOutfit().empty());
      EXPECT_EQ(Shown(), Stored());
    }
  }

  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  std::vector<Pending> pending_;
  int requests_ = 0;
  int latestUpload_ = 0;       // The number of the latest picture's request.
  LookUps lookUps_ = kPrices;  // In this visit.
  int stores_ = 0;
  std::map<std::string, int> saveOf_;  // Each record posted, with its picture's request.
  std::map<std::string, int> posts_;   // How often each record has been posted.
  std::set<std::string> succeeded_;    // Records that the module has heard are stored.
  std::set<std::string> failed_;       // Records whose first post alone failed.
  std::string lastStored_;             // The record that the back-end has stored last.
  bool lastStoredLost_ = false;        // Whether its answer was lost.
  struct {
    std::string button;
    std::string caption;
    std::optional<int> total;             // What it costs, when a price shows.
  } confirmed_;                           // The tap that is being made.
  std::pair<UserGender, Look> pictured_;  // When the latest picture was taken.
};
INSTANTIATE_TEST_SUITE_P(Editor, EditorWalk, testing::Range(0, WalkCount()));

TEST_P(EditorWalk, KeepsThePromises) {
  // A walk goes on, up to five times as far, until it has met the rare cases.
  const auto goesOn = [&](int move) {
    const bool rareMet = unlocksWithoutPrice[kFailures] > 0 && unlocksWithoutPrice[kNoPrices] > 0 &&
                         stallsOutlived > 0 && postedAfterAbandon > 0 && answeredOutOfOrder > 0 &&
                         lostAnswers > 0;
    return move < kMoves || (move < 5 * kMoves && !rareMet);
  };
  for (int move = 0; goesOn(move) && !HasFailure(); ++move) {
    SCOPED_TRACE(fmt::format("move {}", move));
    Move();
  }
  AnswerAll();
  EXPECT_THAT(Booked(Booking::SavedUnpaid), testing::IsEmpty());
  const int64_t coins = SampleUser(options.user).coins;
  EXPECT_EQ(SignedInUser().coinNumber(), coins);
  const std::vector<Json> synced = Messages(devhost::outgoing::kCoinSync);
  if (!synced.empty()) {
    EXPECT_EQ(synced.back()["coin"], std::to_string(coins));
  }
  if (GetParam() < kUsualWalks) {
    EXPECT_THAT(Requests("setConfigs"), testing::Not(testing::IsEmpty())) << "the walk got nowhere";
    EXPECT_GT(unlocksWithoutPrice[kFailures], 0) << "no unlock after failed look-ups";
    EXPECT_GT(unlocksWithoutPrice[kNoPrices], 0) << "no unlock after look-ups without a price";
    EXPECT_GT(stallsOutlived, 0) << "no stalled record was answered after a newer save";
    EXPECT_GT(postedAfterAbandon, 0) << "nothing was saved after the record left unanswered";
    EXPECT_GT(answeredOutOfOrder, 0) << "no record was answered out of the order of the stores";
    EXPECT_GT(lostAnswers, 0) << "no answer was lost";
  }
  // No client can tell what the back-end holds when the last record stored went unanswered.
  if (IsUncatchable()) return;
  if (!NewestPosted().empty()) {
    EXPECT_EQ(SavedOutfit(), OutfitOf(NewestPosted()))
        << "the stored outfit is not the newest one saved";
  }
  if (!SavedOutfit().empty()) {
    EXPECT_EQ(ParseJson(SignedInUser().UserWearing), SavedOutfit());
  }
}

}  // namespace
}  // namespace corvane
