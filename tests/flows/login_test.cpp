/*
 * Plays the login from a rejected token to the editor, while a development back-end answers and
 * tests hold, fail or override single requests. LoginTest walks the panels in order: OpenLogin,
 * the phone, password and code, then the profile pages through Answer; each helper assumes that
 * the panels before its own are passed. Success is read from SignedInUser and the current
 * procedure, failure from the tip on screen. The parameterized fixtures repeat the typing in
 * several languages and with the digits of an Arabic keypad. Log files, stored values and raw
 * requests are read back directly.
 */
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <variant>

#include "backend/account_service.h"
#include "backend/web_server.h"
#include "data/constant.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/text_shaping.h"
#include "engine/canvas/ui_rect.h"
#include "engine/canvas/widget_list.h"
#include "engine/core/services.h"
#include "engine/io/files.h"
#include "login/info_input_manager.h"
#include "login/login_request.h"
#include "shell/core/const.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"
#include "shell/link/procedure_base.h"
#include "support/flow_test.h"
#include "support/wire_tap.h"

namespace corvane {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kPassword = "corvane123";

// Options have to be set before OpenLogin or EnterPhone, since both call Start.
class LoginTest : public FlowTest {
 protected:
  /// The back-end rejects the user's token.
  void OpenLogin() {
    Start();
    // Held before the message goes out, so that the request can be failed with 410 instead of
    // reaching the back-end. The hold is lifted afterwards, or later requests of that name would
    // wait too.
    host().Hold({"userConfigs"});
    Send(devhost::EditorMessage());
    FailRequest("userConfigs", 410);
    host().Hold({});
    Settle("ProcedureLogin");
  }

  /// Taps, and waits for the slide and for the reply.
  void Press(std::string_view label) {
    Tap(label);
    Step(40);
  }

  // Clears the field with 20 backspaces and types the text in the same go. A content of more than
  // 20 characters would not be cleared whole.
  void Fill(std::string_view field, std::string_view text) {
    Tap(field);
    Type(std::string(20, '\b') + std::string(text));
    Step();
  }

  // Types without tapping the field, so it counts on the panel opening with the caret in it.
  void EnterPhone(std::string_view phone) {
    OpenLogin();
    Press("OnPhoneClick");
    Type(phone);
    Press("OnPhoneInputReadyClick");
  }

  // The password has to come first: the fourth digit of the code posts the sign-in by itself, with
  // no button pressed. The 40 steps leave time for the replies.
  void SignIn(std::string_view password) {
    Fill("PasswordField", password);
    Fill("CodeField", "1234");
    Step(40);
  }

  void Answer(std::string_view text) {
    Fill("ProfileField", text);
    Press("onGoClick");
  }

  bool ShowsText(std::string_view key) { return Shows(GameEntry::Localized(key)); }

  /// From now on the account service refuses every sign-in, so that the code panel stays, and
  /// counts them in `signIns`.
  void RefuseSignIns() {
    // The reply has a good status and a ret but no data, which the client takes as a failed
    // sign-in. Other paths get the same reply and are not counted.
    refusing_ = std::make_unique<devhost::WebServer>([this](const devhost::WebRequest& request) {
      if (request.path == "/1/cgi/login") ++signIns;
      return devhost::Reply{200, R"({"ret": 1})"};
    });
    Service<Configuration>().accountHostWeb = refusing_->Url();
  }

  /// What the four code boxes show, one after another.
  std::string CodeBoxes() {
    std::string shown;
    for (int box = 1; box <= 4; ++box)
      shown += Find(fmt::format("CodeBox{}", box)).text.value_or("");
    return shown;
  }

  static TextField& OnScreenField(std::string_view name) {
    for (const WidgetInfo& widget : ListWidgets()) {
      if (widget.object->name == name) return widget.object->Require<TextField>();
    }
    throw std::runtime_error(fmt::format("the field {} is not on screen", name));
  }
  static TextField& PhoneField() { return OnScreenField("PhoneField"); }

  /// What the empty phone field shows in its place.
  static std::string PhonePlaceholder() {
    const UiText& label = *PhoneField().label;
    EXPECT_TRUE(label.text.empty() && label.editing);
    return label.editing ? label.editing->placeholder : "";
  }

  /// What a call of the account client reports.
  std::pair<std::shared_ptr<AccountResponse>, WebError> Outcome(
      const std::function<void(LoginRequest&, LoginRequest::Callback)>& call) {
    // Empty until the callback has run. The callback writes to this local, so the steps below must
    // go on until it has a value. A reply without an error yields a default WebError.
    std::optional<std::pair<std::shared_ptr<AccountResponse>, WebError>> outcome;
    call(LoginRequest::ShareInstence(), [&](const auto& reply, const auto& error) {
      outcome.emplace(reply, error.value_or(WebError()));
    });
    StepUntil("the account service", [&] { return outcome.has_value(); });
    return *outcome;
  }

  // Atomic because the web server's handler counts it while the test reads and resets it.
  std::atomic<int> signIns = 0;

 private:
  // Kept as a member because the server must outlive the helper that starts it and go on answering
  // during the test.
  std::unique_ptr<devhost::WebServer> refusing_;
};

TEST_F(LoginTest, ARegisteredUserLandsInTheEditorAndNoSecretIsLeftInTheClear) {
  EnterPhone(devhost::Backend::kSamplePhone);
  EXPECT_EQ(SignedInUser().uid(), "");
  Fill("PasswordField", kPassword);
  for (const Widget& widget : State().widgets)
    EXPECT_THAT(widget.text.value_or(""), Not(HasSubstr(kPassword)));
  Fill("CodeField", "1234");
  Settle("ProcedurePinch");
  StepUntilWidget("OnSaveClick");
  EXPECT_EQ(SignedInUser().uid(), "1001");
  EXPECT_FALSE(HasForm("LoginForm"));

  // Gathers what the run has written: the console, the reports and each regular file under the
  // data path.
  std::vector<std::string> traces = console;
  for (const Json& report : Reports()) traces.push_back(WriteJson(report));
  for (const auto& file :
       std::filesystem::recursive_directory_iterator(GameEntry::PersistentDataPath())) {
    if (file.is_regular_file()) traces.emplace_back(AsText(ReadFile(file)));
  }
  const Configuration& configuration = Service<Configuration>();
  for (const std::string& secret :
       {std::string(kPassword), SignedInUser().token(), SignedInUser().sso_token(),
        configuration.appSalt, configuration.clientSecret}) {
    // An empty secret is part of any string, so without this check the next one would fail and
    // blame the traces.
    ASSERT_FALSE(secret.empty());
    EXPECT_THAT(traces, Each(Not(HasSubstr(secret))));
  }
}

TEST_F(LoginTest, ANewUserAnswersEveryProfilePage) {
  EnterPhone("5550199");
  SignIn(kPassword);
  Answer("NOPE");
  EXPECT_TRUE(Shows("invite code error!"));
  Answer("WELCOME");
  const std::string taken = SampleUser("1001").nickname;
  Answer(taken);
  EXPECT_TRUE(Shows("suggeste name is " + taken + "2"));
  Answer("Robin");
  // February 30 is no real day and keeps the page open; February 29 exists in 2000, a leap year.
  Answer("20000230");
  EXPECT_TRUE(ShowsText("Login_BirthDay"));
  Answer("20000229");
  Tap("onMaleGenderClick");
  Settle("ProcedurePinch");

  const devhost::User user = SampleUser(SignedInUser().uid());
  EXPECT_EQ(std::tie(user.nickname, user.birthday, user.sex), std::tuple("Robin", "2000-02-29", 1));
}

TEST_F(LoginTest, EveryFailureShowsItsTipStoresNothingAndCanBeRetried) {
  EnterPhone(devhost::Backend::kSamplePhone);
  std::string& address = Service<Configuration>().accountHostWeb;
  const std::string realAddress = address;
  const auto expectRefused = [&](const char* why, const char* password) {
    SignIn(password);
    EXPECT_TRUE(ShowsText("Login_Failed") && !ShowsText("Login_Success")) << why;
    // The joined string is empty only if both parts are, so one check covers the token and the
    // login time.
    EXPECT_EQ(SignedInUser().sso_token() + UserAccount::ShareInstence().lastLoginTime(), "") << why;
    // Waits for the tip to go; a tip left over would satisfy the check of the next try.
    StepSeconds(3.2);
  };
  expectRefused("wrong password", "wrong password");
  // A server error, a body that is no JSON, a reply without data and one with empty data.
  for (const devhost::Reply& reply : {devhost::Reply{500, "oops"},
                                      {200, "<html>"},
                                      {200, R"({"ret": 1})"},
                                      {200, R"({"ret": 1, "data": {}})"}}) {
    backend().OverrideWeb(reply);
    expectRefused(reply.body.c_str(), kPassword);
  }
  backend().OverrideWeb(std::nullopt);
  address = "http://127.0.0.1:1";
  expectRefused("refused connection", kPassword);
  address = realAddress;

  // The account service accepts this sign-in; it fails one request later, at a reply that has a
  // token but no user_info.
  host().Hold({"voicelogin"});
  SignIn(kPassword);
  ReplyWith("voicelogin", {{"token", "t"}});
  host().Hold({});
  Step(40);
  EXPECT_TRUE(ShowsText("Login_Failed")) << "no user_info";
  SignIn(kPassword);
  Settle("ProcedurePinch");
}

TEST_F(LoginTest, AFailedSignInLogsItsStatusAndTheLengthOfItsBodyButNothingOfTheBody) {
  EnterPhone(devhost::Backend::kSamplePhone);
  const std::string phone = fmt::format("1{}", devhost::Backend::kSamplePhone);
  const std::string token = "at-5f0c2e9d17";
  std::string wide;
  for (int i = 0; i < 100'000; ++i) wide += "é";  // 200 000 bytes
  // Each reply, and what of it would show that its body was logged.
  const std::vector<std::pair<devhost::Reply, std::vector<std::string>>> failures{
      {{400, fmt::format(R"({{"name": "{}", "password": "{}", "access_token": "{}"}})", phone,
                         kPassword, token)},
       {kPassword, token}},
      {{500, fmt::format("oops\n2025-01-01 00:00:00[LOG]userLogin success{}1001", phone)},
       {"oops", "userLogin success"}},
      {{502, "\xC3\x28raw\xFE\xFF\xE2\x82"}, {"raw", "\xFE", "\xFF"}},
      {{503, wide}, {"é"}}};
  // Filled in the order of the tries, since the lists are compared line by line. The length counts
  // bytes, so the wide body gives 200000 and not 100000.
  std::vector<std::string> expected;
  for (const auto& [reply, tells] : failures) {
    backend().OverrideWeb(reply);
    SignIn(kPassword);
    expected.push_back(fmt::format("[LOG]userLogin error phone ={}error = {} (body of {} bytes)",
                                   phone, reply.code, reply.body.size()));
  }

  std::vector<std::string> logged;
  for (const auto& file :
       std::filesystem::directory_iterator(GameEntry::PersistentDataPath() / "CorvaneLog")) {
    const std::string text(AsText(ReadFile(file)));
    // Invalid bytes would not survive the way to UTF-16 and back, so equal texts mean valid UTF-8,
    // even after the reply with broken bytes.
    EXPECT_TRUE(ToUtf8(ToUtf16(text)) == text) << file.path() << " is not UTF-8";
    for (const std::string_view line : Split(text, '\n')) logged.emplace_back(line);
  }
  // One line for each try, of the same form in the file (after its time) and on the console.
  constexpr size_t kTimeLength = std::string_view("2025-01-01 00:00:00").size();
  // Keeps the lines about sign-ins and cuts off the time. The min is needed because substr throws
  // on a start beyond the end, as with a line shorter than 19 characters.
  const auto signIns = [](const std::vector<std::string>& lines, size_t timeLength) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
      if (Contains(line, "userLogin"))
        found.push_back(line.substr(std::min(timeLength, line.size())));
    }
    return found;
  };
  // The whole lists are compared, so one line too many fails as well, such as the "userLogin
  // success" inside the second body.
  EXPECT_EQ(signIns(logged, kTimeLength), expected);
  EXPECT_EQ(signIns(console, 0), expected);
  std::vector<std::string> leaks;
  for (const auto& [reply, tells] : failures) {
    for (const std::string& tell : tells) {
      for (const std::vector<std::string>* lines : {&logged, &console}) {
        for (const std::string& line : *lines) {
          if (Contains(line, tell)) leaks.push_back(tell + " in " + Excerpt(line));
        }
      }
    }
  }
  EXPECT_THAT(leaks, testing::IsEmpty());
}

// The account service names the user, and the log says whom it signed in: what the name holds
// stays on that line, in the file and on the console, and every line of the file starts with its
// time.
TEST_F(LoginTest, AnAccountReplyCannotAddALineToTheLog) {
  EnterPhone(devhost::Backend::kSamplePhone);
  const std::string forged = "2025-01-01 00:00:00[ERROR]forged";
  // Mixes several kinds of line break and text that looks like a log line with an escape sequence,
  // a tab, Arabic and an emoji.
  const std::string uid =
      "1001\n" + forged + "\r\n\x1b[1A\u2028" + forged + "\xc2\x85" + forged + "\u2029\t مرحبا 👋";
  const Json user = {{"uid_str", uid}, {"nickname", "Robin"}, {"gender", 2}, {"avatar", ""}};
  backend().OverrideWeb(devhost::Reply{
      200,
      WriteJson({{"ret", 1}, {"data", {{"access_token", "t"}, {"extra", {{"data", user}}}}}})});
  // Holding the next request stops the flow right after the account service's reply has been
  // logged.
  host().Hold({"voicelogin"});
  SignIn(kPassword);
  AwaitHeld("voicelogin");
  backend().OverrideWeb(std::nullopt);

  // Line breaks and control characters are written as escapes, so a line feed becomes a backslash
  // and an n, while Arabic and the emoji stay as they are.
  const std::string line = fmt::format(
      "[LOG]userLogin success1{}1001\\n{}\\r\\n\\x1b[1A\\u2028{}\\u0085{}\\u2029\\t مرحبا 👋",
      devhost::Backend::kSamplePhone, forged, forged, forged);
  std::vector<std::string> logged;
  for (const auto& file :
       std::filesystem::directory_iterator(GameEntry::PersistentDataPath() / "CorvaneLog")) {
    const std::string text(AsText(ReadFile(file)));
    // The last break is cut off before the split, or an empty part would remain at the end and
    // fail the time check.
    ASSERT_TRUE(text.ends_with('\n'));
    for (const std::string_view part :
         Split(std::string_view(text).substr(0, text.size() - 1), '\n')) {
      logged.emplace_back(part);
      EXPECT_THAT(
          logged.back().substr(0, 20),
          testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\["));
    }
  }
  const auto naming = [](const std::vector<std::string>& lines) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
      if (Contains(line, "forged")) found.push_back(line);
    }
    return found;
  };
  // The forged text occurs three times in the name, yet all of it must stay on one line.
  ASSERT_EQ(naming(logged).size(), 1u);
  EXPECT_EQ(naming(logged)[0].substr(19), line);
  EXPECT_THAT(naming(console), testing::ElementsAre(line));
  for (const std::vector<std::string>* lines : {&logged, &console}) {
    for (const std::string& each : *lines) {
      for (const char* lineBreak : {"\n", "\r", "\v", "\f", "\xc2\x85", "\u2028", "\u2029"})
        EXPECT_FALSE(Contains(each, lineBreak)) << Excerpt(each);
    }
  }
}

// A keypad types the code key by key, or pastes it whole, or pastes more: each entered code posts
// one sign-in, with the first four digits in the boxes.
TEST_F(LoginTest, EachEnteredCodeSignsInOnceAndFillsTheFourBoxes) {
  EnterPhone(devhost::Backend::kSamplePhone);
  Fill("PasswordField", kPassword);
  RefuseSignIns();
  const std::string longPaste = "5678" + std::string(2996, '9');
  // Of "12" and "345678" the second text crosses the fourth digit midway. Digits after the fourth
  // are dropped, and Arabic ones are turned into 0 to 9.
  const std::pair<std::vector<std::string>, std::string> entries[] = {
      {{"1", "2", "3", "4"}, "1234"}, {{"123456"}, "1234"},  {{"12", "345678"}, "1234"},
      {{"١٢٣٤٥٦"}, "1234"},           {{longPaste}, "5678"}, {{"4321", "0", "9"}, "4321"}};
  for (const auto& [keys, code] : entries) {
    SCOPED_TRACE(keys.front().substr(0, 12));
    // Clears the code of the last round; the count is reset only after that.
    Fill("CodeField", "");
    signIns = 0;
    for (const std::string& typed : keys) host().Type(typed);  // While the first sign-in goes.
    Step(40);
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(OnScreenField("CodeField").Text(), code);
    EXPECT_EQ(CodeBoxes(), code);
  }
}

TEST_F(LoginTest, AProfileWithoutAGenderLeadsToTheProfilePages) {
  EnterPhone(devhost::Backend::kSamplePhone);
  host().Hold({"getprofile"});
  SignIn(kPassword);
  // A sex of 0 means that no gender is stored, which sends even this registered user through the
  // pages from the invite code on.
  ReplyWith("getprofile", {{"user_info", {{"sex", 0}}}});
  StepUntilWidget("onSkipInviteCodeClick");
}

TEST_F(LoginTest, LeavingClosesTheFormAndItsToastAndDropsLateReplies) {
  EnterPhone(devhost::Backend::kSamplePhone);
  // The sign-in is left waiting for its profile, so that the reply arrives after the login scene
  // has gone. That reply carries a gender and would otherwise complete the login.
  host().Hold({"getprofile"});
  SignIn(kPassword);
  Enter(devhost::LiveMessage(), "ProcedureLiveBroadcast");
  ReplyWith("getprofile", {{"user_info", {{"sex", 1}}}});
  Step(30);
  EXPECT_EQ(State().procedure, "ProcedureLiveBroadcast");
  EXPECT_FALSE(HasForm("LoginForm") || HasForm("LoadingForm"));
}

TEST_F(LoginTest, AKnownUserStartsAtTheNicknameAndCanRetryAFailedPage) {
  Enter(devhost::EditorMessage(), "ProcedurePinch");
  // Enters the login as a user who is already signed in, which skips the phone, the code and the
  // invite.
  ProcedureBase::Current().ChangeToScene(Constant::Scenes::LoginScene, ProcedureId::Login);
  Settle("ProcedureLogin");
  host().Hold({"editprofile"});
  Answer("Robin");
  FailRequest("editprofile");
  Step(20);
  EXPECT_GT(Find("request error!").y, Find("ProfileField").y);
  host().Hold({});
  Press("onGoClick");
  EXPECT_TRUE(ShowsText("Login_Input_Birthday"));
  Press("onBackClick");
  EXPECT_TRUE(ShowsText("Login_Input_NickName"));
  // For this user the nickname is the first page, with nothing to go back to or to skip.
  EXPECT_FALSE(Shows("onBackClick") || Shows("onSkipInviteCodeClick"));
}

TEST_F(LoginTest, EachLinkHandsItsPageToTheHostOnce) {
  OpenLogin();
  for (const auto& [link, page] :
       {std::pair("OnTermsClick", "terms.html"), {"OnPrivacyClick", "privacy.html"}}) {
    Tap(link);
    EXPECT_EQ(host().module().TakeWebPage(), backend().Url() + "/protocol/" + page);
    // The second take is empty, so one tap hands over one page.
    EXPECT_EQ(host().module().TakeWebPage(), "");
  }
}

TEST_F(LoginTest, AMissingStartOptionIsNamedToTheHost) {
  options.adjust = [](api::StartOptions& start) { start.account.appSalt.clear(); };
  EnterPhone(devhost::Backend::kSamplePhone);
  EXPECT_TRUE(ShowsText("Service_Error") && Shows("PhoneField"));
  EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr("app salt")));
}

class LoginLanguageTest : public LoginTest, public testing::WithParamInterface<int> {
 protected:
  // A text that still holds "Login_" is a key without a translation. Fields must lie in the upper
  // half, since the keyboard covers the lower one. Pictures are taken only with CORVANE_SHOTS set.
  void ExpectReadable(std::string_view panel) {
    for (const WidgetInfo& widget : ListWidgets()) {
      if (!widget.text) continue;
      EXPECT_FALSE(widget.textIsCut || Contains(*widget.text, "Login_")) << *widget.text;
      if (widget.object->GetInParents<TextField>()) {
        EXPECT_LT(widget.rect.Max().y, options.height / 2) << "under the keyboard in " << panel;
      }
    }
    if (std::getenv("CORVANE_SHOTS")) Screenshot(fmt::format("login_{}_{}", GetParam(), panel));
  }
};

TEST_P(LoginLanguageTest, NoTextIsMissingOrCutAndNoFieldLiesLow) {
  options.language = GetParam();
  OpenLogin();
  StepSeconds(3);
  ExpectReadable("1_start");
  Press("OnPhoneClick");
  EXPECT_THAT(PhonePlaceholder(), testing::MatchesRegex("[0-9]+"));
  Type("5550199");
  ExpectReadable("2_phone");
  Press("OnPhoneInputReadyClick");
  Fill("PasswordField", kPassword);
  // Two digits leave the code panel open for its check; the other two below post the sign-in.
  Fill("CodeField", "12");
  ExpectReadable("3_code");
  Type("34");
  StepSeconds(4);
  ExpectReadable("4_invite");
  Press("onSkipInviteCodeClick");
  // A taken nickname brings up the suggestion, so that text is checked as well.
  Answer(SampleUser("1001").nickname);
  ExpectReadable("5_nickname");
  Answer("Robin");
  ExpectReadable("6_birthday");
  Answer("20000229");
  ExpectReadable("7_gender");
}

// A keypad types the digits of its own script: an Arabic one U+0660 to U+0669.
TEST_P(LoginLanguageTest, ThePhoneFieldTakesEveryDecimalDigitAsItsAsciiDigitAndContinues) {
  options.language = GetParam();
  OpenLogin();
  Press("OnPhoneClick");
  EXPECT_THAT(PhonePlaceholder(), testing::MatchesRegex("[0-9]+"));
  // Holds several scripts, a mixture of them, and a text with a superscript, a fraction and a
  // decimal mark, which are no decimal digits and drop out.
  for (const char* typed : {"555 0123", "٥٥٥٠١٢٣", "۵۵۵۰۱۲۳", "５５５０１２３", "5۵٥ ０١۲3",
                            "५५५०१२३", "𝟓𝟓𝟓𝟎𝟏𝟐𝟑", "5²5½5٫0123"}) {
    Fill("PhoneField", typed);
    EXPECT_EQ(PhoneField().Text(), "5550123") << typed;
    EXPECT_TRUE(Shows("5550123")) << typed;
    Press("OnPhoneInputReadyClick");
    EXPECT_TRUE(Shows("PasswordField") && !Shows("PhoneField")) << typed;
    Press("OnPanelBackClick");
  }
}

// A number pad types the digits of its own script; the birthday is shown, checked and sent in 0
// to 9.
TEST_P(LoginLanguageTest, TheBirthdayTakesEveryDecimalDigitAsItsAsciiDigitAndIsSent) {
  options.language = GetParam();
  Enter(devhost::EditorMessage(), "ProcedurePinch");
  ProcedureBase::Current().ChangeToScene(Constant::Scenes::LoginScene, ProcedureId::Login);
  Settle("ProcedureLogin");
  Answer("Robin");
  for (const char* typed :
       {"٢٠٠٠٠٢٢٩", "۲۰۰۰۰۲۲۹", "２００００２２９", "2٠۰０0२۲𝟗", "2000-02-29"}) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(ShowsText("Login_Input_Birthday"));
    Fill("ProfileField", typed);
    EXPECT_EQ(OnScreenField("ProfileField").Text(), "2000-02-29");
    EXPECT_TRUE(Shows("2000-02-29"));
    // Without this, Requests would also count the edits of earlier rounds.
    sent.clear();
    Press("onGoClick");
    const std::vector<Json> edits = Requests("editprofile");
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].value("birthday", ""), "2000-02-29");
    EXPECT_TRUE(ShowsText("Login_Input_Gender"));
    Press("onBackClick");
  }
}

// Range excludes its end, so the languages are 1 to 8.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LoginLanguageTest, testing::Range(1, 9));

constexpr int kEnglish = 3, kArabic = 4;

/// The login in English and in Arabic, typed on that language's keypad.
class LoginFieldTest : public LoginTest, public testing::WithParamInterface<int> {
 protected:
  LoginFieldTest() { options.language = GetParam(); }

  /// What the keypad types for the digits of `ascii`: an Arabic one types U+0660 to U+0669.
  static std::string Keypad(std::string_view ascii) {
    if (GetParam() != kArabic) return std::string(ascii);
    std::string typed;
    // A digit becomes two UTF-8 bytes, D9 and A0 plus its value, so 3 gives D9 A3. Anything else
    // passes unchanged, which keeps backspaces working.
    for (const char c : ascii) {
      if (c < '0' || c > '9')
        typed += c;
      else
        typed += {'\xD9', static_cast<char>(0xA0 + (c - '0'))};
    }
    return typed;
  }

  /// Taps the field where its caret goes in front of code unit `index` of what it shows.
  void TapCaret(std::string_view name, uint32_t index) {
    const Widget widget = Find(name);
    UiText& label = *OnScreenField(name).label;
    const float y = static_cast<float>(widget.y) + static_cast<float>(widget.height) / 2;
    std::vector<float> places;
    // Tries each pixel column of the field and asks the label where the caret would go, so the
    // direction and the widths of the text need not be known here.
    for (int x = widget.x; x < widget.x + widget.width; ++x) {
      // Widgets count y from the top and the screen from the bottom, hence the flip.
      const Vec2 pixel(static_cast<float>(x), static_cast<float>(options.height) - y);
      if (label.CaretAt(UiRect::Of(label).ScreenToLocal(pixel).x) == index) places.push_back(x);
    }
    ASSERT_FALSE(places.empty()) << "no place for the caret at " << index;
    // The middle column keeps clear of the neighbouring caret places.
    Tap(Point{places[places.size() / 2], y});
  }

  std::string Shown(std::string_view field) { return OnScreenField(field).label->text; }
};

// Each edit shows the digits laid out as 2000-01-31, the dashes following them and the caret after
// what was typed; Continue sends what the field shows. A number taps the caret in front of that
// character first.
TEST_P(LoginFieldTest, TheBirthdayKeepsItsDashesInPlaceThroughEveryEdit) {
  using Edit = std::variant<int, std::string>;
  // In 2000-02-29 place 8 is in front of the day. Three backspaces there pass the dash and erase 2
  // and 0, and "12" makes 2000-12-29. At 6 one backspace erases the 0 of the month. At 0 a typed 1
  // is refused, because eight digits are the most.
  const std::pair<std::vector<Edit>, std::string> cases[] = {
      {{5, "\b", "1"}, "2000-02-29"},  // The first dash erased, then a ninth digit refused.
      {{5, "\b1"}, "2000-02-29"},
      {{5, "\b"}, "2000-02-29"},
      {{"\b\b\b", "28"}, "2000-02-28"},
      {{"\b\b\b28"}, "2000-02-28"},
      {{"\b", "\b", "\b", "\b", "\b", "\b", "1231"}, "2000-12-31"},
      {{"\b\b\b\b\b\b\b\b\b\b", "1", "9", "9", "9", "1", "2", "3", "1"}, "1999-12-31"},
      {{6, "\b", "1"}, "2000-12-29"},
      {{8, "\b\b\b", "12"}, "2000-12-29"},
      {{0, "1"}, "2000-02-29"},
      {{"\b\b\b\b\b\b\b\b\b\b19991231"}, "1999-12-31"}};
  Enter(devhost::EditorMessage(), "ProcedurePinch");
  ProcedureBase::Current().ChangeToScene(Constant::Scenes::LoginScene, ProcedureId::Login);
  Settle("ProcedureLogin");
  Answer("Robin");
  for (const auto& [edits, date] : cases) {
    SCOPED_TRACE(date);
    ASSERT_TRUE(ShowsText("Login_Input_Birthday"));
    Fill("ProfileField", Keypad("20000229"));
    ASSERT_EQ(Shown("ProfileField"), "2000-02-29");
    for (const Edit& edit : edits) {
      if (const int* at = std::get_if<int>(&edit))
        TapCaret("ProfileField", *at);
      else
        Type(Keypad(std::get<std::string>(edit)));
    }
    EXPECT_EQ(OnScreenField("ProfileField").Text(), date);
    EXPECT_EQ(Shown("ProfileField"), date);
    sent.clear();
    Press("onGoClick");
    std::vector<std::string> birthdays;
    for (const Json& edit : Requests("editprofile"))
      birthdays.push_back(edit.value("birthday", ""));
    EXPECT_THAT(birthdays, testing::ElementsAre(date));
    // Goes back only if the page moved on, so a failed case does not take the next ones off the
    // birthday page.
    if (ShowsText("Login_Input_Gender")) Press("onBackClick");
  }
}

// After a failed sign-in the boxes keep the code. A code typed again, key by key or at once,
// replaces it and signs in once; one typed text signs in once at the most, whatever it holds.
TEST_P(LoginFieldTest, ACodeTypedAgainAfterAFailedSignInSignsInOnce) {
  EnterPhone(devhost::Backend::kSamplePhone);
  Fill("PasswordField", kPassword);
  RefuseSignIns();
  // Each pair replaces the last digit; i ends at 1499, so a 9 remains and the code is 1239. Every
  // new digit completes the code again, yet one text may post only one sign-in.
  std::string churn = "1234";  // Then 1,500 times a backspace and a digit.
  for (int i = 0; i < 1500; ++i) churn += fmt::format("\b{}", i % 10);
  // A lone 9 replaces the kept code instead of being refused as a fifth digit, and a lone
  // backspace clears all four boxes.
  const std::tuple<std::vector<std::string>, int, std::string> cases[] = {
      {{"5678"}, 1, "5678"},   {{"1234"}, 1, "1234"},     {{"5", "6", "7", "8"}, 1, "5678"},
      {{"567890"}, 1, "5678"}, {{"56", "78"}, 1, "5678"}, {{"9"}, 0, "9"},
      {{"\b"}, 0, ""},         {{churn}, 1, "1239"},      {{"\b", churn}, 1, "1239"}};
  for (const auto& [keys, expected, code] : cases) {
    SCOPED_TRACE(keys.back().substr(0, 8));
    // The first count covers the code that is to fail; it is reset below so that only the retyped
    // one counts.
    signIns = 0;
    Fill("CodeField", Keypad("1234"));
    Step(40);
    ASSERT_EQ(signIns, 1) << "the sign-in that fails";
    ASSERT_EQ(CodeBoxes(), "1234");
    signIns = 0;
    for (const std::string& typed : keys) Type(Keypad(typed));
    Step(40);
    EXPECT_EQ(signIns, expected);
    EXPECT_EQ(CodeBoxes(), code);
  }
}

// The invite code and the nickname hold 100 characters as the user sees them: one that does not
// fit whole is left out, and the field sends and the back-end stores what it shows. Each text of a
// case is typed on its own.
TEST_P(LoginFieldTest, TheProfileLimitKeepsWholeCharactersAndSendsWhatItShows) {
  const std::string letter = GetParam() == kArabic ? "س" : "a";
  const auto letters = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += letter;
    return text;
  };
  // 99 letters leave room for one more character. The family is three people with two joiners and
  // the flag is two code points, yet each counts as one.
  const std::string most = letters(99), family = "👨‍👩‍👧", flag = "🇫🇷";
  // Of two flags behind 99 letters one stays. Behind 100 letters the family is dropped whole, not
  // cut to its first person. Typed piece by piece, it must still join into the last character.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{most + family + "x"}, most + family},
      {{most + flag + flag}, most + flag},
      {{most + "👍🏽"}, most + "👍🏽"},
      {{most + "e\u0301b"}, most + "e\u0301"},
      {{most + "مَ"}, most + "مَ"},
      {{most, "👨", "\u200D", "👩", "\u200D", "👧", "x"}, most + family},
      {{letters(100) + family}, letters(100)}};
  // Into the empty field that each page shows.
  const auto typeEach = [&](const std::vector<std::string>& texts) {
    Tap("ProfileField");
    for (const std::string& text : texts) Type(text);
  };
  EnterPhone("5550199");
  SignIn(kPassword);
  for (const auto& [texts, kept] : cases) {
    SCOPED_TRACE(texts.front().substr(most.size()));
    typeEach(texts);
    EXPECT_EQ(Shown("ProfileField"), kept);
    sent.clear();
    Press("onGoClick");
    // The text is refused as an invite code but shows what was sent; skipping and going back then
    // gives an empty field again.
    ASSERT_EQ(Requests("inviter_code").size(), 1u);
    EXPECT_EQ(Requests("inviter_code")[0].value("inviter_code", ""), kept);
    EXPECT_TRUE(Shows("invite code error!"));
    Press("onSkipInviteCodeClick");
    Press("onBackClick");
  }
  Press("onSkipInviteCodeClick");
  for (const auto& [texts, kept] : cases) {
    SCOPED_TRACE(texts.front().substr(most.size()));
    ASSERT_TRUE(ShowsText("Login_Input_NickName"));
    typeEach(texts);
    EXPECT_EQ(Shown("ProfileField"), kept);
    Press("onGoClick");
    EXPECT_EQ(SampleUser(SignedInUser().uid()).nickname, kept);
    Press("onBackClick");
  }
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, LoginFieldTest, testing::Values(kEnglish, kArabic),
                         [](const auto& info) {
                           return info.param == kArabic ? "Arabic" : "English";
                         });

TEST_F(LoginTest, ComingBackToTheCodeRestartsOneCountdown) {
  EnterPhone(devhost::Backend::kSamplePhone);
  // Uses up 10 seconds of the first countdown. Were it still running after the return, Resend
  // would show within the 55 seconds below; the new one takes about a minute, which the 6 seconds
  // more complete.
  StepSeconds(10);
  Press("OnPanelBackClick");
  Fill("PhoneField", devhost::Backend::kSamplePhone);
  Press("OnPhoneInputReadyClick");
  StepSeconds(55);
  EXPECT_FALSE(Shows("Resend"));
  StepSeconds(6);
  Press("Resend");
  EXPECT_TRUE(ShowsText("Login_SmsCodeSuccess"));
}

TEST_F(LoginTest, RequestsAreSignedAndKeepTheirSidOrNameWhatIsMissing) {
  const auto registration = [this](LoginRequest& client, auto callback) {
    client.userRegister("15550177", std::string(devhost::AccountService::kSmsCode), kPassword, "",
                        options.accountKeys.devicePassword, callback);
  };
  // The sid belongs in the secret store; a copy in the preferences would be readable.
  const auto sid = [] { return GameEntry::Base().Secrets().Find("kRegistSid").value_or(""); };
  const auto sidInTheClear = [] { return GameEntry::Base().Preferences().Find("kRegistSid"); };
  Start();
  const auto [reply, error] = Outcome(registration);
  ASSERT_TRUE(reply) << error.errorDescript;
  EXPECT_EQ(reply->ret, 1);
  const std::string first = sid();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9]{1,4}[a-z]{5}corvane editor.{8}"));
  EXPECT_EQ(sidInTheClear(), std::nullopt) << "it ends with the salt";

  Start();
  Configuration& configuration = Service<Configuration>();
  // One changed character gives a wrong signature, which the service answers with 403.
  configuration.clientSecret.replace(0, 1, "_");
  EXPECT_EQ(Outcome(registration).second.errorCode, 403);
  EXPECT_EQ(sid(), first);
  // Each setting stays empty when the next is cleared, so the error must name the later one
  // although the earlier is missing too.
  for (const auto& [setting, name] : {std::pair(&configuration.appSalt, "salt"),
                                      {&configuration.accountHostWeb, "address"},
                                      {&configuration.clientSecret, "secret"}}) {
    setting->clear();
    EXPECT_THAT(Outcome(registration).second.errorDescript, HasSubstr(name));
  }

  // An earlier install kept its sid in the clear: the sid stays, and moves.
  const std::string earlier = "7abcdecorvane editor" + options.accountKeys.appSalt;
  // Sets up the earlier state, with the sid in the preferences alone, and saves both stores so
  // that the next Start finds it.
  GameEntry::Base().Secrets().Remove("kRegistSid");
  GameEntry::Base().Secrets().Save();
  GameEntry::Base().Preferences().SetString("kRegistSid", earlier);
  GameEntry::Base().Preferences().Save();
  Start();
  const auto [again, refusal] = Outcome(registration);
  ASSERT_TRUE(again) << refusal.errorDescript;
  EXPECT_EQ(sid(), earlier);
  EXPECT_EQ(sidInTheClear(), std::nullopt);
}

TEST_F(LoginTest, ASignInKeepsTheOrderOfItsHeadersAndFieldsAndLeavesTheCodeOut) {
  options.language = 5;  // A Japanese device.
  EnterPhone("123");
  WireTap service;
  // The tap takes the account service's place, so that the request can be read as raw text with
  // its order intact.
  Service<Configuration>().accountHostWeb = service.Url();
  SignIn(kPassword);

  // No quote may stand between one value and the next pattern, so an additional form field, whose
  // name is quoted, would break the match.
  const auto field = [](std::string_view name, std::string_view value) {
    return fmt::format("name=\"{}\"\r\n\r\n{}\r\n[^\"]*", name, value);
  };
  // The name is the country code 1 followed by the number 123. The code field is sent, but empty.
  EXPECT_THAT(
      service.Request(),
      testing::MatchesRegex("POST /1/cgi/login .*\r\nappversion: 4.4.5\r\nver: 4.4.5\r\n"
                            "deviceid: corvane editor\r\ndevid: corvane editor\r\nappid: 135301\r\n"
                            "appstyle: zorvik\r\ndevtype: android\r\nsid: [^\r]+\r\n"
                            "sig: [-_A-Za-z0-9]{27}\r\n[^\"]*" +
                            field("name", "1123") + field("password", kPassword) +
                            field("code", "") + field("extra", "userinfo") + field("geo", "JPY") +
                            field("tongdun_black_box", "corvane editor")));
  EXPECT_TRUE(ShowsText("Login_Failed")) << "the service hung up";
}

TEST(BirthdayTest, MustBeARealDayBeforeThisMonth) {
  // The current month is passed in as June 2026, which makes the result independent of the day the
  // test runs.
  const auto accepted = [](const char* text) {
    return InfoInputManager::verifyBirthDay(text, std::chrono::year(2026) / 6);
  };
  for (const char* text : {"2000-02-29", "2000/01/01", "2026-05-31", "0001-01-01", "2000–02–29"})
    EXPECT_TRUE(accepted(text)) << text;
  // The last day of May passes above, while June 1 already lies in the current month. Digits of
  // another script are refused here, so the field has to turn them into 0 to 9 before.
  for (const char* text : {"2000-02-30", "1999-13-01", "1999-00-10", "2026-06-01", "2027-01-01",
                           "0000-01-01", "2000-1-1", "abcd-01-01", "2000-02-٢٩"})
    EXPECT_FALSE(accepted(text)) << text;
}

TEST_F(LoginTest, EachButtonOfTheDeveloperFormReachesItsScene) {
  options.developerEntry = true;
  for (const auto& [button, procedure] : {std::pair("OnEnterMyPage", "ProcedurePinch"),
                                          {"OnEnterNightClub", "ProcedurePinch"},
                                          {"OnEnterOtherPage", "ProcedurePersonalShow"},
                                          {"OnEnterLivePage", "ProcedureLiveBroadcast"},
                                          {"OnEnterGiftPage", "ProcedureLiveGift"}}) {
    // The form closes once a button is used, so each button needs a launch of its own.
    Launch();
    Settle("ProcedureMain");
    EXPECT_EQ(SignedInUser().coinNumber(), 1000000000);
    Fill("OtherUidField", "1002");
    Fill("GiftIdField", "95071");
    Tap(button);
    Settle(procedure);
    EXPECT_FALSE(HasForm("EditorDebugForm"));
  }
}

// The app's bridge throws on the relayed sign-in, or on the profile after it: the sign-in fails.
TEST_F(LoginTest, ASignInWhoseRelayedRequestTheBridgeThrowsOnFailsAndCanBeRetried) {
  Tolerate("the app is broken");
  Tolerate("native request error");
  std::string_view breaking;  // The api that the bridge throws on, once.
  // The earlier handler is kept and still called first, so that sent messages go on being
  // recorded.
  const auto record = host().onSent;
  host().onSent = [&](const Sent& call) {
    record(call);
    // The check for empty comes first because every string ends with an empty one.
    if (breaking.empty() || !call.api.ends_with(breaking)) return;
    // Cleared before the failure, so that it happens once and the retry gets through.
    breaking = {};
    Fail("the app is broken");
  };
  for (const std::string_view api : {"voicelogin", "getprofile"}) {
    SCOPED_TRACE(api);
    EnterPhone(devhost::Backend::kSamplePhone);
    breaking = api;
    SignIn(kPassword);
    EXPECT_TRUE(breaking.empty());
    EXPECT_FALSE(HasForm("LoadingForm"));
    EXPECT_TRUE(ShowsText("Login_Failed"));
    EXPECT_EQ(State().procedure, "ProcedureLogin");
    StepSeconds(3.2);
    SignIn(kPassword);
    Settle("ProcedurePinch");
  }
  // The handler refers to locals of this test, so it must not stay in the host after they are
  // gone.
  host().onSent = record;
}

}  // namespace
}  // namespace corvane
