/*
 * Drives the message traffic between the shell and a recording host in both directions. Outgoing
 * calls are compared with the JSON texts that the host recorded. Incoming texts are pushed through
 * the host's message callback, handled in the frame that follows, and judged by the user account,
 * the logged problems, or what the current procedure heard. One test parses texts directly,
 * without a running shell.
 */
#include "shell/core/user_account.h"
#include "shell/link/host_message.h"
#include "shell/link/host_receivers.h"
#include "shell/link/link_test.h"
#include "shell/link/native_handle_component.h"
#include "shell/link/procedure_base.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MessagesTest : public LinkTest {
 protected:
  // The link is up before a test's body runs. A test that must prepare something earlier uses
  // LinkTest itself and calls StartLink when it is ready.
  MessagesTest() { StartLink(); }
};

TEST_F(MessagesTest, SendsMessagesAsFlatTexts) {
  NativeHandleComponent& handle = GameEntry::NativeHandle();
  handle.ShareImageToNative(AsBytes("PNG!"));
  handle.SyncUserCoinToNative(-3);
  handle.SceneDidLoaded(InSceneType::IMT_LiveGift);
  handle.ToNativeGiftState(GiftState::GT_Complete, 7);
  std::vector<std::string> sent;
  for (const auto& message : host.messages) {
    sent.push_back(message.json);
    // The length fits a 13-digit time in milliseconds with one to three digits appended.
    EXPECT_THAT(message.trans, testing::MatchesRegex("[0-9]{14,16}"));
  }
  // The first two texts were sent while the fixture started the link; the other four belong to the
  // calls above, in their order. Numbers and enum values travel as strings, and image bytes as
  // Base64, so "PNG!" becomes "UE5HIQ==".
  EXPECT_THAT(
      sent,
      ElementsAre(R"({"messageType":"1","logPath":")" + data.Path().string() + R"(/CorvaneLog"})",
                  R"({"messageType":"2"})", R"({"messageType":"4","imageBytes":"UE5HIQ=="})",
                  R"({"messageType":"5","coin":"-3"})", R"({"messageType":"8","scene":"4"})",
                  R"({"giftId":"7","state":"2","messageType":"10"})"));
}

TEST_F(MessagesTest, BuildsReportsByHierarchy) {
  // Each row has a hierarchy, a button, and the position and name expected for them. Hierarchy 3
  // ends at the function list, 4 appends the 3 passed last, and 5 appends one more part, here -1.
  // Hierarchy 6 gives two empty texts. Button 10 adds no text of its own, hence the doubled
  // underscore in the position and the leading one in the name.
  const std::tuple<int, int, const char*, const char*> cases[] = {
      {1, 6, "avatarspace_self", "avatarspace_self"},
      {3, 6, "avatarspace_self_btn_6_fuclist_2", "save_funcpanel_tab_one"},
      {4, 9, "avatarspace_self_btn_9_fuclist_2_3", "pinch_funcpanel_tab_one"},
      {5, 10, "avatarspace_self__fuclist_2_3_-1", "_funcpanel_tab_one"},
      {6, 6, "", ""}};
  NativeHandleComponent& handle = GameEntry::NativeHandle();
  for (const auto& [hierarchy, btn, position, name] : cases) {
    handle.ReportToNative(OutReportHierarchy{hierarchy}, OutReportPosition::ORP_Self,
                          OutReportBtn{btn}, OutReportFuncPanel::ORFP_Tab_One, 2, "{\"v\":1}", 3);
    EXPECT_EQ(
        host.reports.back(),
        fmt::format(R"(1 {{"position":"{}","name":"{}","params":"{{\"v\":1}}"}})", position, name));
  }
  // This overload takes no hierarchy. Absent parameters are written as a JSON null, not as an
  // empty string.
  handle.ReportToNative(OutReportPosition::ORP_Other, OutReportBtn::ORN_Photograph, std::nullopt);
  EXPECT_EQ(host.reports.back(),
            R"(1 {"position":"avatarspace_other_btn_2","name":"photograph","params":null})");
  // The byte FF cannot occur in UTF-8. It is replaced by U+FFFD, so that the report stays valid
  // JSON.
  handle.ReportExceptionToNative("bad \xff", {});
  EXPECT_EQ(host.reports.back(), "2 {\"condition\":\"bad \uFFFD\",\"stackTrace\":\"\"}");
}

TEST_F(MessagesTest, UserAndCoinMessagesUpdateTheUser) {
  const CurrentUser& user = SignedInUser();
  const auto state = [&] {
    return fmt::format("{} {} {} {}", user.uid(), user.coinNumber(), user.countryCode,
                       LanguageName(GameEntry::Localization().language));
  };
  // The type and the uid are numbers here and strings further down; both forms are read alike.
  Receive(R"({"messageType":1,"uid":7,"coin":"50","lang":"4","countryCode":"SA"})");
  EXPECT_EQ(state(), "7 50 SA Arabic");
  Receive(R"({"messageType":"4","coin":"60"})");
  // A coin message without a coin keeps the 60, and the unknown type 99 changes nothing although
  // it carries a coin.
  Receive(R"({"messageType":"4"})");
  Receive(R"({"messageType":"99","coin":"1"})");
  EXPECT_EQ(state(), "7 60 SA Arabic");
  // A new user message resets what it leaves out or gets wrong, but not all of it: the missing
  // coin becomes 0 and the unknown language 77 becomes English, while the null country code counts
  // as absent and "SA" stays.
  Receive(R"({"messageType":"1","uid":"8","lang":"77","countryCode":null})");
  EXPECT_EQ(state(), "8 0 SA English");
}

TEST_F(MessagesTest, ABadMessageIsLoggedAndDroppedAndTheNextOneWorks) {
  // The texts fail at different stages: in the parser (cut off, C3 without its continuation byte,
  // 100,000 open brackets), by their shape (an array, an object as a value), or in the handling of
  // their type (no uid, no uiFormId, a coin beyond 32 bits).
  const std::pair<std::string, const char*> cases[] = {
      {"", "errorcode =0content ="},
      {"null", "dictionaryI = null"},
      {R"({"uid":"1"})", R"(errorFormat =0content ={"uid":"1"})"},
      {R"({"messageType":"1","uid":)", "invalid JSON"},
      {"{\"messageType\":\"1\",\"uid\":\"\xc3\x28\"}", "invalid JSON"},
      {std::string(100000, '['), "nested"},
      {"[1]", "not a JSON object"},
      {R"({"messageType":"1","uid":{}})", "\"uid\" is not a plain value"},
      {R"({"messageType":"one"})", "\"messageType\" is 'one'"},
      {R"({"messageType":"1"})", "GetUserIDFromNative error no response"},
      {R"({"messageType":"1","uid":"1","coin":"9999999999"})", "\"coin\""},
      {R"({"messageType":"8"})", "\"uiFormId\" is missing"}};
  for (const auto& [text, why] : cases) {
    Receive(text);
    // Taking the problems empties the list, so each text has to log exactly one.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(why)));
  }
  // The text is valid, but the code 3 alone condemns it. Receive cannot be used, since it passes
  // the code 0.
  host.push(3, "", R"({"messageType":"1","uid":"1"})");
  Step();
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("errorcode =3content ={")));
  // The case with the oversized coin had a usable uid, and even that was not stored: a message
  // counts as a whole or not at all.
  EXPECT_EQ(SignedInUser().uid(), "");
  Receive(R"({"messageType":"1","uid":"7"})");
  EXPECT_EQ(SignedInUser().uid(), "7");
}

// Face frames take a reader without a document; every other text goes to the JSON reader.
TEST(HostMessageTest, EveryFormOfAFlatObjectIsReadAlike) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"messageType":"5","BS":"{\"headYaw\":1.5}"})",
       R"({"messageType":"5","BS":"{\"headYaw\":1.5}"})"},
      {" {\n\t\"a\" : \"x\\\\y\\/z\\n\" , \"b\":\"\"} ", R"({"a":"x\\y/z\n","b":""})"},
      {R"({})", R"({})"},
      {R"({"a":"\u00e9"})", "{\"a\":\"\xc3\xa9\"}"},
      {R"({"a":1,"b":null,"c":true})", R"({"a":"1","c":"true"})"},
      {R"({"a":"1","a":"2"})", R"({"a":"2"})"},
      {R"({"k\"ey":"v"})", R"({"k\"ey":"v"})"}};
  for (const auto& [text, read] : cases) {
    SCOPED_TRACE(text);
    const std::optional<HostMessage> message = HostMessage::Parse(text);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->ToJson(), read);
  }
  // Each text starts as a proper flat object, so a reader that stops at the first good member, or
  // at the closing brace, would wrongly accept some of them.
  for (const std::string_view bad :
       {R"({"a":"1",})", R"({"a":"1"} x)", R"({"a":"\q"})", "{\"a\":\"\x01\"}", R"({"a":"1")"}) {
    EXPECT_THROW(HostMessage::Parse(bad), Error) << bad;
  }
}

TEST_F(LinkTest, AFullDiskLosesNoHostMessage) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no device that is always full";
  std::filesystem::create_directories(data.Path() / "CorvaneLog");
  for (int i = 0; i < 5; ++i) {
    // A write to /dev/full fails for lack of space. The links must exist before StartLink, so that
    // the log meets them under its own file names.
    std::filesystem::create_symlink("/dev/full",
                                    data.Path() / fmt::format("CorvaneLog/meta_log{}.txt", i));
  }
  StartLink();
  // This message has to be logged as an error while the log file cannot be written; the next one
  // shows that handling goes on.
  Receive("");
  Receive(R"({"messageType":"1","uid":"7"})");
  EXPECT_EQ(SignedInUser().uid(), "7");
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("errorcode =0content =")));
}

struct LiveProbe : ProcedureBase, LiveBroadcastReceiver {
  // The view is copied into a string, because it does not own the frame's text.
  void OnReceiveBlendShapeData(std::string_view frame) override { seen.emplace_back(frame); }
  void OnStartLive() override { seen.emplace_back("start"); }
  void ShowUI(int id, const HostMessage& keys) override {
    // The host's text has no such key. The value is the trans that came with the message, which is
    // how "t" ends up in "7006 t".
    seen.push_back(fmt::format("{} {}", id, keys.Text("internalTrans")));
  }
  std::vector<std::string> seen;
};

struct SplashProbe : ProcedureBase, PackageStatusReceiver {
  void updatePackageStatus(bool loading, float progress, std::string_view path,
                           bool force) override {
    seen.push_back(fmt::format("{} {} '{}' {}", loading, progress, path, force));
  }
  std::vector<std::string> seen;
};

TEST_F(MessagesTest, SomeMessagesReachOnlyTheirOwnProcedure) {
  ProcedureMachine& machine = GameEntry::Procedure();
  const auto& live = machine.Register<LiveProbe>(ProcedureId::LiveBroadcast);
  const auto& splash = machine.Register<SplashProbe>(ProcedureId::Splash);
  // Both procedures get the same eleven texts, so each probe also proves that it hears nothing
  // while the other procedure is current.
  for (const ProcedureId id : {ProcedureId::Splash, ProcedureId::LiveBroadcast}) {
    machine.Change(id);
    for (const char* rest :
         {R"(5,"BS":"face")", "5", "6", R"(8,"uiFormId":7006)", R"(8,"uiFormId":7005)", "7",
          R"(7,"status":1)", R"(7,"status":2)", R"(7,"status":2,"progress":"0.25")",
          R"(7,"status":1,"path":"/p")", R"(7,"status":9,"path":"/p")"}) {
      Receive(fmt::format(R"({{"messageType":{}}})", rest), "t");
    }
  }
  // A face message without "BS" and the form 7005 reach nobody.
  EXPECT_THAT(live.seen, ElementsAre("face", "start", "7006 t"));
  // Of the six texts of type 7, three count: status 2 with a progress, status 1 with a path, and
  // status 9, which sets the last flag and drops the path. Status 1 without a path and status 2
  // without a progress are ignored, as is a missing status.
  EXPECT_THAT(splash.seen,
              ElementsAre("true 0.25 '' false", "false 1 '/p' false", "false 0 '' true"));
  EXPECT_THAT(LogFile(), testing::AllOf(HasSubstr("7005"), testing::Not(HasSubstr("face"))));
}

}  // namespace
}  // namespace corvane
