// A save that the user has been told is stored survives the process being killed while it is owed,
// and a record stored elsewhere meanwhile is never overwritten.

#include <csignal>
#include <cstdlib>
#include <optional>

#include "engine/io/key_value_store.h"
#include "flows/editor_test.h"

namespace corvane {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::SizeIs;

/// Names the data folder to the process that is killed: a death test runs in a process of its own,
/// started afresh, so that no thread of the rasteriser is lost in a fork.
constexpr const char* kDataFolderVariable = "CORVANE_TEST_DATA_OF_THE_KILLED";
#ifdef CORVANE_EMULATED
// An emulated binary cannot start itself again. Each test runs in a process of its own there, so
// none has made a rasteriser's threads before the fork.
constexpr const char* kDeathTestStyle = "fast";
#else
constexpr const char* kDeathTestStyle = "threadsafe";
#endif

class OwedSaveFaults : public EditorTest {
 protected:
  OwedSaveFaults() {
    GTEST_FLAG_SET(death_test_style, kDeathTestStyle);
    if (const char* folder = std::getenv(kDataFolderVariable)) {
      options.data = folder;
    } else {
      options.data = data_.emplace().Path();
      setenv(kDataFolderVariable, options.data.c_str(), 1);
    }
  }
  void TearDown() override {
    unsetenv(kDataFolderVariable);
    EditorTest::TearDown();
  }

  /// Saves A, B and C, each 20 s after the one before, so that each record is posted once the one
  /// before has waited half a minute, and none is posted again. The back-end stores C and answers
  /// it, then stores B and A after it and answers them, so that C is owed; C's post again is
  /// refused, and the process is killed before it goes again.
  void SaveAndDieWhileCIsOwed() {
    host().Hold({"setConfigs"});
    Open();
    for (const int item : {kTee, kBeret, kDenim}) {
      Try(item);
      PressAndWait("SaveButton");
      StepSeconds(20);
    }
    StepSeconds(15);
    const std::vector<Sent> records = host().Held();
    if (records.size() != 3) Die(fmt::format("{} records held", records.size()));
    StoreAndAnswer(records[2].trans, "Saved");
    StoreAndAnswer(records[1].trans, "Save");
    StoreAndAnswer(records[0].trans, "Save");
    host().Answer(AwaitHeld("setConfigs").trans, {200, WriteJson({{"status", 500}})});
    StepSeconds(5);
    if (Caption() != "Save") Die("C counts as stored after its post again was refused");
    raise(SIGKILL);
  }

  void StoreAndAnswer(const std::string& trans, std::string_view caption) {
    host().Store(trans);
    host().Release(trans);
    Rest();
    if (Caption() != caption)
      Die(fmt::format("\"{}\" shows in place of \"{}\"", Caption(), caption));
  }

  /// Ends the process that was to be killed, saying why the saves went otherwise.
  [[noreturn]] static void Die(const std::string& why) {
    fmt::print(stderr, "The saves went otherwise: {}\n", why);
    _exit(1);
  }

 private:
  std::optional<TempFolder> data_;
};

TEST_F(OwedSaveFaults, AnOwedSaveIsPostedAgainAfterAKillAndEndsStored) {
  ASSERT_EXIT(SaveAndDieWhileCIsOwed(), testing::KilledBySignal(SIGKILL), "");
  host().Hold({"setConfigs"});
  Start();
  ASSERT_THAT(Stored(), AllOf(Contains(Key(kTee)), Not(Contains(Key(kBeret)))))
      << "the back-end holds A, stored after C";
  AwaitHeld("setConfigs");
  EXPECT_THAT(Requests("setConfigs"), SizeIs(1)) << "C goes once the user is signed in";

  Open();
  EXPECT_THAT(Shown(), AllOf(Contains(Key(kDenim)), Contains(Key(kBeret))));
  EXPECT_EQ(Caption(), "Save") << "C does not count until it is stored";
  Release("setConfigs");
  ASSERT_THAT(Requests("setConfigs"), SizeIs(1)) << "C is posted again once";
  EXPECT_EQ(Stored(), Shown());
  EXPECT_EQ(Caption(), "Saved");

  Open();
  EXPECT_THAT(Requests("setConfigs"), SizeIs(1)) << "C counts as stored";
  EXPECT_EQ(Shown(), Stored());
  EXPECT_EQ(Caption(), "Saved");
}

TEST_F(OwedSaveFaults, ARecordStoredElsewhereMeanwhileIsNeverOverwritten) {
  ASSERT_EXIT(SaveAndDieWhileCIsOwed(), testing::KilledBySignal(SIGKILL), "");
  Launch();  // The back-end is at hand, and the module has not run a frame.
  Store(R"({"decID":20103003})");
  Start();
  const Look elsewhere = Stored();
  ASSERT_THAT(elsewhere, Contains(Key(kHoodie)));

  Open();
  EXPECT_EQ(Shown(), elsewhere);
  EXPECT_EQ(Caption(), "Saved");
  StepSeconds(31);
  EXPECT_THAT(Requests("setConfigs"), IsEmpty());
  EXPECT_EQ(Stored(), elsewhere);
}

TEST_F(OwedSaveFaults, AnUnreadableOwedSaveIsDroppedWithAWarning) {
  for (const char* damaged : {R"({"gender":)", R"({"gender":2,"outfit":"{}","posted":[]})"}) {
    SCOPED_TRACE(damaged);
    KeyValueStore(options.data / "Saves.db").SetString("1001", damaged);
    Tolerate("Saves.db holds an unreadable save of 1001");
    Start();
    Open();
    EXPECT_THAT(console, Contains(HasSubstr("Saves.db holds an unreadable save of 1001")));
    EXPECT_EQ(Shown(), Stored());
    EXPECT_EQ(Caption(), "Saved");
    EXPECT_THAT(Requests("setConfigs"), IsEmpty());
    console.clear();
  }
}

}  // namespace
}  // namespace corvane
