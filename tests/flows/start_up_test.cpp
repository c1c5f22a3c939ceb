/*
 * Follows start-up from launch to the ready message, and through the failures that keep it from
 * getting there. The tests shape the options, the assets and the back-end's replies first, launch,
 * and then judge by the messages sent, the console, the reports and the text on screen. The
 * updatable fixture builds on the plain one with a smaller set of assets, and some of its tests
 * launch the app more than once.
 */
#include <algorithm>
#include <filesystem>

#include "engine/io/files.h"
#include "shell/core/game_entry.h"
#include "shell/core/meta_log.h"
#include "shell/link/procedure_base.h"
#include "support/flow_test.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace devhost;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kCounty = "Assets/Game/UpdateOnLoad/DataTables/County.txt";

class StartUpTest : public FlowTest {
 protected:
  bool Ready() const { return !Messages(outgoing::kReady).empty(); }
  bool Logged(std::string_view part) const {
    return std::ranges::any_of(console, [&](const auto& line) { return Contains(line, part); });
  }
};

TEST_F(StartUpTest, IsReadyInTheHostsLanguageAndSaysSoInEveryFrame) {
  // The two settings disagree on purpose: Japanese must come from the language number, not from
  // the Russian locale.
  options.language = 5;
  options.adjust = [](api::StartOptions& start) { start.locale = "ru-RU"; };
  const fs::path leftOver = host().dataFolder() / "CorvaneEngine";
  WriteFileAtomically(leftOver / "old.bin", {});
  Start();
  EXPECT_FALSE(fs::exists(leftOver));
  EXPECT_EQ(GameEntry::Localization().strings.GetLanguage(), Language::Japanese);
  Step(2);
  std::string types;
  for (const Sent& call : sent) types += std::to_string(call.type);
  // The digits are the message types in order: 1 and 2 once each, then a 6 by the end of Start and
  // one more for each of the two steps.
  EXPECT_EQ(types, "12666");
}

TEST_F(StartUpTest, ABadTableStopsStartUpWithOneReportThatNamesItsRow) {
  ReplaceAsset(kCounty, "#\n\t1\t\tSA\tME\n\tx\t\tUS\tUS\n");
  Launch();
  Step(3);
  // A scene message after the failure must neither revive start-up nor lead to an outfit request.
  Send(EditorMessage());
  Step(30);
  EXPECT_FALSE(Ready());
  EXPECT_THAT(Requests("userConfigs"), IsEmpty());
  ASSERT_EQ(Reports(2).size(), 1u);
  const auto namesTheRow = AllOf(HasSubstr("County.txt"), HasSubstr("line 3"));
  EXPECT_THAT(Reports(2)[0]["condition"].get<std::string>(), namesTheRow);
  const Bytes log = ReadFile(fs::path(MetaLog::LogPath()) / "meta_log0.txt");
  EXPECT_THAT(std::string(AsText(log)), namesTheRow);
  TakeProblems();
}

class UpdatableStartUpTest : public StartUpTest {
 protected:
  UpdatableStartUpTest() {
    options.resourceMode = api::ResourceMode::Updatable;
    ReplaceAsset(kCounty, "\t1\t\tSA\tME\n");
    // Start-up needs none of these, and publishing them would take most of the tests' time.
    fs::remove_all(options.content / "Assets/Game/UpdateOnUse/Entities");
    fs::remove_all(options.content / "Assets/Game/Package/Entities");
  }
};

TEST_F(UpdatableStartUpTest, WithoutAPackageItDownloadsAllAndAnOldSdkThenKeepsThat) {
  std::string sdkVersion = "1.0.0";
  // The version is captured by reference, so the assignment further down changes what the second
  // launch passes on.
  options.adjust = [&](api::StartOptions& start) { start.sdkVersion = sdkVersion; };
  answersStartUp = false;
  const auto startWithoutPackage = [&] {
    Launch();
    StepUntilProcedure("ProcedureSplash");
    Send(Json{{"messageType", "7"}, {"status", "2"}, {"progress", "0.257"}});
    Step(3);
    // Progress is cut down to whole percents, not rounded: 0.257 shows as 25%, not 26%.
    EXPECT_TRUE(Shows("25%") && Shows("Initializing resources..."));
    Send(Json{{"messageType", "7"}, {"status", "3"}});
    StepUntil("readiness", [&] { return Ready(); });
  };
  startWithoutPackage();
  EXPECT_TRUE(Logged("m_NeedUpdateVersion = true"));
  EXPECT_TRUE(Shows("Updating resources...") && Shows("100%"));

  // A newer release, and a folder that lacks a resource, would both call for downloads.
  const fs::path installed = GameEntry::Resource().ReadWriteFolder() / "Game/UpdateOnLoad";
  ASSERT_TRUE(fs::remove(installed / "Localization/Russian.dat"));
  // A malformed row stops start-up once it is read, so getting ready again also shows that the
  // installed table was kept.
  ReplaceAsset(kCounty, "a bad row");
  sdkVersion = "1.0";
  startWithoutPackage();

  EXPECT_TRUE(Shows("Percent"));
  // The loading screen outlasts readiness; unloading the scenes directly brings on the change that
  // takes it away.
  ProcedureBase::Current().UnLoadAllLoadedScene();
  Step();
  EXPECT_FALSE(Shows("Percent")) << "the screen goes with the first change";
}

TEST_F(UpdatableStartUpTest, TheNextHostMessageRestartsAFailedVersionCheck) {
  Tolerate("[ERROR]");
  host().Hold({"get_resources"});
  Launch();
  // A null reply makes the request fail, which shows the network tip and leaves the check to be
  // started again.
  ReplyWith("get_resources", nullptr);
  EXPECT_TRUE(Shows("please check your network"));

  host().Hold({});
  backend().OverrideWeb(Reply{503, ""});
  // Even a message with empty contents sets off a new check, which now gets past get_resources and
  // fails on the 503.
  host().Send("", "", 1);
  Step(10);
  EXPECT_TRUE(Logged("Check version failure, error message is '"));
  EXPECT_FALSE(Ready());

  backend().OverrideWeb(std::nullopt);
  Send(CoinMessage(1));
  Send(CoinMessage(2));
  StepUntil("readiness", [&] { return Ready(); });
  // One request failed, one led to the 503 and one succeeded. The two coin messages in a row
  // therefore started a single check, not two.
  EXPECT_EQ(Requests("get_resources").size(), 3u);
}

TEST_F(UpdatableStartUpTest, AnUnusableVersionFileOrListIsReportedAndNeverReady) {
  // Each reply fails for its own reason: null is valid JSON but no version info, the second is not
  // JSON, the third has a malformed version, and the last fails over the version list.
  const std::pair<const char*, const char*> cases[] = {
      {"null", "Parse VersionInfo failure."},
      {"<html>", "AndroidVersion.txt is unreadable"},
      {R"({"LatestGameVersion":"soon"})", "'soon' is not a dotted version"},
      {R"({"LatestGameVersion":"1.0","InternalResourceVersion":-7})", "version list"}};
  Tolerate("");
  for (const auto& [body, why] : cases) {
    backend().OverrideWeb(Reply{200, body});
    Launch();
    Step(30);
    EXPECT_FALSE(Ready());
    // One report is expected in each round, so this counts on a launch starting the record afresh.
    ASSERT_EQ(Reports(2).size(), 1u) << body;
    EXPECT_THAT(Reports(2)[0]["condition"].get<std::string>(), HasSubstr(why));
  }
}

}  // namespace
}  // namespace corvane
