// Outfit saves whatever the order in which the back-end stores the records and answers them: the
// back-end ends up with the newest save, "Saved" shows only over that, and every visit wears it.

#include <set>

#include "engine/core/services.h"
#include "engine/gfx/graphics.h"
#include "engine/io/digest.h"
#include "flows/editor_test.h"

namespace corvane {
namespace {

using testing::SizeIs;

/// Game seconds after which a record on its way is given up for now.
constexpr double kPatience = 30;

enum class Act {
  Save,     ///< Tries the item on and saves.
  Wait,     ///< Long enough for a record on its way to be given up.
  Store,    ///< The back-end stores a record and keeps its answer back.
  Answer,   ///< The back-end answers a record, storing it unless it has done so.
  Lose,     ///< The back-end stores a record, and its answer is lost.
  Fail,     ///< The record is answered as not stored.
  Revisit,  ///< Back to the editor from another scene.
  Requit,   ///< The editor is quit, and opened again.
  Away,     ///< Another user signs in and opens the editor.
  Back,     ///< The user signs in again and opens the editor.
};

/// `arg` is an item for a save, else the number of a record, counted from 0 in the order posted.
struct Move {
  Act act;
  int arg = 0;
};

struct SaveOrder {
  const char* name;
  std::vector<Move> moves;
  std::set<int> neverStored = {};  ///< Records that are left unanswered to the end.
};

void PrintTo(const SaveOrder& order, std::ostream* out) { *out << order.name; }

class EditorSaves : public EditorTest, public testing::WithParamInterface<SaveOrder> {
 public:
  using EditorTest::kBeret;
  using EditorTest::kDenim;
  using EditorTest::kHoodie;
  using EditorTest::kTee;

 protected:
  /// The setConfigs requests, oldest first.
  std::vector<Sent> Records() const {
    std::vector<Sent> records;
    for (const Sent& call : sent) {
      if (call.kind == Sent::Kind::Request && call.api.ends_with("setConfigs"))
        records.push_back(call);
    }
    return records;
  }
  static Look LookOfRecord(const Sent& record) {
    const Json content = ParseJson(ParseJson(record.json)["content"].get<std::string>());
    return LookOf(ParseJson(DecodeBase64(content.value("femaleCfg", "")).value_or("{}")));
  }
  /// The save whose record that is.
  size_t SaveOf(const Sent& record) const {
    const auto found = std::ranges::find(saves_, LookOfRecord(record));
    if (found == saves_.end()) Fail("record {} is of no save", record.trans);
    return found - saves_.begin();
  }
  /// The newest save that has not failed.
  const Look& Newest() const {
    for (size_t save = saves_.size(); save-- > 0;) {
      if (!failed_.contains(save)) return saves_[save];
    }
    Fail("every save has failed");
  }

  void Play(const Move& move) {
    const auto record = [&] { return Records().at(move.arg); };
    switch (move.act) {
      case Act::Save:
        Try(move.arg);
        PressAndWait("SaveButton");
        saves_.push_back(Shown());
        return;
      case Act::Wait:
        return StepSeconds(kPatience + 1);
      case Act::Store:
        host().Store(record().trans);
        keptBack_.insert(move.arg);
        return;
      case Act::Answer:
        host().Release(record().trans);
        break;
      case Act::Lose:
        host().Lose(record().trans);
        break;
      case Act::Fail: {
        const std::vector<Sent> records = Records();
        const size_t save = SaveOf(records.at(move.arg));
        const bool first = std::none_of(records.begin(), records.begin() + move.arg,
                                        [&](const Sent& other) { return SaveOf(other) == save; });
        host().Answer(records[move.arg].trans, {200, WriteJson({{"status", 500}})});
        if (first) failed_.insert(save);
        break;
      }
      case Act::Revisit:
        Enter(devhost::ShowMessage(SampleUser("1002")), "ProcedurePersonalShow");
        return Open();
      case Act::Requit:
        Send(devhost::QuitMessage());
        Settle("ProcedureEmpty");
        return Open();
      case Act::Away:
        away_ = true;
        Send(devhost::UserMessage(SampleUser("1002"), 3, "US"));
        return Open();
      case Act::Back:
        away_ = false;
        Send(devhost::UserMessage(SampleUser("1001"), 3, "US"));
        return Open();
    }
    keptBack_.erase(move.arg);
    Rest();
  }

  /// What shows holds also while answers are still to come.
  void CheckWhatShows(const Move& move) {
    if (away_) return;
    if (move.act == Act::Revisit || move.act == Act::Requit || move.act == Act::Back) {
      EXPECT_EQ(Shown(), Newest()) << "a later visit wears the newest save";
    }
    // A record stored but not yet answered may displace the newest unbeknown to anyone.
    if (keptBack_.empty() && Caption() == "Saved") {
      EXPECT_EQ(Shown(), Newest()) << "\"Saved\" shows over the newest save only";
      EXPECT_EQ(Stored(), Newest()) << "\"Saved\" shows while the back-end holds another";
    }
  }

  /// Answers every record that is posted from now on, until nothing more goes.
  void AnswerTheRest(const std::set<int>& neverStored) {
    for (int round = 0; round < 8; ++round) {
      StepSeconds(kPatience + 1);
      bool answered = false;
      const std::vector<Sent> records = Records();
      for (const Sent& record : std::vector(host().Held())) {
        const int number = static_cast<int>(std::ranges::find(records, record.trans, &Sent::trans) -
                                            records.begin());
        if (neverStored.contains(number)) continue;
        host().Release(record.trans);
        Rest();
        answered = true;
      }
      if (!answered) return;
    }
    Fail("records are still posted after eight rounds of answers");
  }

  std::vector<Look> saves_;  // What each save showed, oldest first.
  std::set<size_t> failed_;  // The saves whose first post failed.
  std::set<int> keptBack_;   // Records that the back-end has stored and not answered.
  bool away_ = false;
};

using enum Act;
constexpr int kTee = EditorSaves::kTee;
constexpr int kBeret = EditorSaves::kBeret;
constexpr int kDenim = EditorSaves::kDenim;
constexpr int kHoodie = EditorSaves::kHoodie;

// A and B are two saves, B made while A's record is on its way, so that B's goes once A's has
// waited half a minute: record 0 is A's, record 1 is B's.
const SaveOrder kOrders[] = {
    {"StoredABAnsweredAB",
     {{Save, kTee}, {Save, kBeret}, {Wait}, {Store, 0}, {Store, 1}, {Answer, 0}, {Answer, 1}}},
    {"StoredABAnsweredBA",
     {{Save, kTee}, {Save, kBeret}, {Wait}, {Store, 0}, {Store, 1}, {Answer, 1}, {Answer, 0}}},
    {"StoredBAAnsweredAB",
     {{Save, kTee}, {Save, kBeret}, {Wait}, {Store, 1}, {Store, 0}, {Answer, 0}, {Answer, 1}}},
    {"StoredBAAnsweredBA",
     {{Save, kTee}, {Save, kBeret}, {Wait}, {Store, 1}, {Store, 0}, {Answer, 1}, {Answer, 0}}},
    {"BsAnswerLostAndAStoredAfter",
     {{Save, kTee}, {Save, kBeret}, {Wait}, {Lose, 1}, {Wait}, {Store, 0}, {Answer, 0}}},
    {"ANeverStored", {{Save, kTee}, {Save, kBeret}, {Wait}, {Answer, 1}, {Wait}}, {0}},
    {"BsPostFailsAndAIsAnsweredLate",
     {{Save, kTee}, {Save, kBeret}, {Wait}, {Fail, 1}, {Answer, 0}}},
    {"ABoughtTopStoredBeforeTheOlderRecord",
     {{Save, kTee}, {Save, kHoodie}, {Wait}, {Store, 1}, {Store, 0}, {Answer, 0}, {Answer, 1}}},
    {"ThreeRecordsStoredCABAnsweredBCA",
     {{Save, kTee},
      {Save, kBeret},
      {Wait},
      {Save, kDenim},
      {Wait},
      {Store, 2},
      {Store, 0},
      {Store, 1},
      {Answer, 1},
      {Answer, 2},
      {Answer, 0}}},
    {"AQuitAndAnotherVisitWhileAnswersCome",
     {{Save, kTee},
      {Save, kBeret},
      {Wait},
      {Store, 1},
      {Requit},
      {Store, 0},
      {Answer, 1},
      {Revisit},
      {Answer, 0}}},
    {"TheOlderAnsweredWhileAnotherUserIsSignedIn",
     {{Save, kTee},
      {Save, kBeret},
      {Wait},
      {Store, 1},
      {Store, 0},
      {Answer, 1},
      {Away},
      {Answer, 0},
      {Wait},
      {Back}}},
};

TEST_P(EditorSaves, TheBackEndEndsUpWithTheNewestSave) {
  const SaveOrder& order = GetParam();
  host().Hold({"setConfigs"});
  Open();
  for (const Move& move : order.moves) {
    SCOPED_TRACE(testing::Message() << "move " << &move - order.moves.data());
    const size_t posted = Records().size();
    Play(move);
    if (away_) {
      EXPECT_THAT(Records(), SizeIs(posted)) << "nothing is posted under another user";
    }
    CheckWhatShows(move);
  }
  AnswerTheRest(order.neverStored);
  EXPECT_EQ(Stored(), Newest());
  EXPECT_EQ(Caption(), Shown() == Newest() ? "Saved" : "Save");
  Play({Requit});
  EXPECT_EQ(Shown(), Newest());
  EXPECT_EQ(Caption(), "Saved");
  EXPECT_THAT(Booked(Booking::SavedUnpaid), testing::IsEmpty());
  EXPECT_THAT(Requests("buyDress"), SizeIs(Booked(Booking::Charged).size()))
      << "nothing is bought twice";
}

INSTANTIATE_TEST_SUITE_P(Orders, EditorSaves, testing::ValuesIn(kOrders),
                         [](const auto& order) { return std::string(order.param.name); });

// The driver takes a preview's render targets from the heap; made for every save, they leave it
// fragmented, and the process grows with each save.
TEST_F(EditorTest, SavesDrawTheirPicturesInTheSameRenderTargets) {
  constexpr int kSaves = 6;
  const auto made = [] { return Service<Graphics>().Made(GlObjectKind::Renderbuffer); };
  Open();
  PressAndWait("SaveButton");
  const std::size_t before = made();
  for (int save = 1; save < kSaves; ++save) PressAndWait("SaveButton");
  EXPECT_THAT(Requests("uploadImage"), SizeIs(kSaves));
  EXPECT_EQ(made() - before, 0) << "render buffers made by the saves after the first";
}

}  // namespace
}  // namespace corvane
