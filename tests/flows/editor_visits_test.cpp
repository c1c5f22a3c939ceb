// A save still on its way when the user comes back: every visit wears the newest save from its
// entry on, in the save's gender, with "Save" until the back-end is known to hold it and "Saved"
// from then on, and the owner of the user's own space wears it too.

#include "avatar/character_single.h"
#include "flows/editor_test.h"

namespace corvane {
namespace {

enum class Slow {
  Picture,            ///< The save's picture is answered late.
  Record,             ///< Its record is.
  BehindALostAnswer,  ///< Its record waits behind an older one, whose answer was lost.
};

struct Visit {
  const char* name;
  Slow slow;
  int frames;  ///< After the message that enters the editor, when the save's request is answered.
  const char* user = "1001";
  bool switchesGender = false;  ///< The save is of the other gender.
};

void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.name; }

class SaveUnderWay : public EditorTest, public testing::WithParamInterface<Visit> {
 protected:
  using Worn = std::pair<UserGender, Look>;

  static Worn WornInEditor() { return {Avatar()->Character->Gender, Shown()}; }
  Worn StoredRecord() {
    const Json record = ParseJson(backend().store().Outfits(options.user, 1).at(0));
    const bool male = record["lastCfg"] == "maleCfg";
    return {male ? UserGender::Male : UserGender::Famale, Stored()};
  }

  /// Saves, and goes to another scene with the save on its way.
  void SaveAndLeave(const Visit& visit) {
    host().Hold({visit.slow == Slow::Picture ? "uploadImage" : "setConfigs"});
    Open();
    if (visit.slow == Slow::BehindALostAnswer) {
      Try(kTee);
      PressAndWait("SaveButton");
      host().Lose(AwaitHeld("setConfigs").trans);
    }
    if (visit.switchesGender) {
      Press("SexButton");
      PressPicture(SignedInUser().gender() == UserGender::Male ? "pinch_sex_female"
                                                               : "pinch_sex_male");
    } else {
      Try(kBeret);
    }
    PressAndWait("SaveButton");
    saved_ = WornInEditor();
    Enter(devhost::ShowMessage(SampleUser("1003")), "ProcedurePersonalShow");
  }

  /// Answers the save's request that the back-end holds.
  void AnswerTheSave(const Visit& visit) {
    if (visit.slow == Slow::BehindALostAnswer) {
      // It goes once the lost one has waited half a minute.
      StepSeconds(30);
      host().Release(AwaitHeld("setConfigs").trans);
    } else {
      ASSERT_THAT(host().Held(), testing::SizeIs(1));
      host().Release(host().Held().front().trans);
    }
  }

  Worn saved_;
};

const Visit kVisits[] = {
    {"PictureAtOnce", Slow::Picture, 0},
    {"PictureAfterAFrame", Slow::Picture, 1},
    {"PictureAfter30Frames", Slow::Picture, 30},
    {"PictureAfter120Frames", Slow::Picture, 120},
    {"PictureAfter300Frames", Slow::Picture, 300},
    {"RecordAtOnce", Slow::Record, 0},
    {"RecordAfter30Frames", Slow::Record, 30},
    {"RecordAfter300Frames", Slow::Record, 300},
    {"RecordBehindALostAnswer", Slow::BehindALostAnswer, 0},
    {"AManSavesAWomansPicture", Slow::Picture, 300, "1002", true},
    {"AManSavesAWomansRecord", Slow::Record, 120, "1002", true},
    {"AWomanSavesAMansPicture", Slow::Picture, 30, "1001", true},
};

TEST_P(SaveUnderWay, TheNextVisitWearsItAndSaysSavedOnceItIsStored) {
  const Visit& visit = GetParam();
  options.user = visit.user;
  SaveAndLeave(visit);
  Send(devhost::EditorMessage());
  Step(visit.frames);
  if (State().procedure == "ProcedurePinch" && Avatar() && Avatar()->IsSettled()) {
    EXPECT_EQ(WornInEditor(), saved_) << "the visit wears the save on its way";
    EXPECT_EQ(Caption(), "Save");
  }
  AnswerTheSave(visit);
  Settle("ProcedurePinch");
  Rest();
  EXPECT_EQ(WornInEditor(), saved_);
  EXPECT_EQ(StoredRecord(), saved_);
  EXPECT_EQ(Caption(), "Saved");
  EXPECT_EQ(SignedInUser().gender(), saved_.first);

  Open();
  EXPECT_EQ(WornInEditor(), saved_);
  EXPECT_EQ(Caption(), "Saved");
  EXPECT_FALSE(Says("Service_Error"));
}

INSTANTIATE_TEST_SUITE_P(Moments, SaveUnderWay, testing::ValuesIn(kVisits),
                         [](const auto& visit) { return std::string(visit.param.name); });

// When the save on its way fails, the visit that wears it says so, and it can be saved again.
TEST_F(SaveUnderWay, AVisitThatWearsAFailedSaveOffersToSaveItAgain) {
  SaveAndLeave({"", Slow::Picture, 0});
  Open();
  EXPECT_EQ(WornInEditor(), saved_);
  FailRequest("uploadImage");
  Rest();
  EXPECT_TRUE(Says("Service_Error"));
  EXPECT_EQ(Caption(), "Save");
  host().Hold({});
  PressAndWait("SaveButton");
  EXPECT_EQ(StoredRecord(), saved_);
  EXPECT_EQ(Caption(), "Saved");
}

// The owner of the own space is the user beside them: both wear the newest save while it is on its
// way, and while the back-end may hold an older record stored after it.
TEST_F(SaveUnderWay, TheOwnSpacesOwnerWearsTheNewestSaveLikeTheUser) {
  const auto expectAlike = [&](std::string_view when) {
    SCOPED_TRACE(when);
    Enter(devhost::ShowMessage(SampleUser("1001")), "ProcedurePersonalShow");
    std::vector<std::set<int>> worn;
    StepUntil("both avatars of the own space", [&] {
      worn.clear();
      for (EntityLogic* entity : GameEntry::Entity().ShownEntities()) {
        const auto* avatar = dynamic_cast<const CharacterSingle*>(entity);
        if (!avatar || !avatar->IsSettled()) continue;
        worn.emplace_back();
        for (const CharacterDec* part : avatar->Object().GetAllInChildren<CharacterDec>())
          worn.back().insert(part->data->TypeId);
      }
      return worn.size() == 2;
    });
    EXPECT_EQ(worn[0], worn[1]);
    EXPECT_TRUE(worn[0].contains(kBeret)) << "the newest save is worn";
  };
  host().Hold({"setConfigs"});
  Open();
  Try(kTee);
  PressAndWait("SaveButton");
  Try(kBeret);
  PressAndWait("SaveButton");
  expectAlike("the newest waits behind the older record");

  StepSeconds(31);
  const std::vector<Sent> records = host().Held();
  ASSERT_THAT(records, testing::SizeIs(2));
  host().Release(records[1].trans);
  host().Release(records[0].trans);
  Step(2);
  expectAlike("the older record was stored after the newest");
}

}  // namespace
}  // namespace corvane
