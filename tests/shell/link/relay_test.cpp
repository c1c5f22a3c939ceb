/*
 * Follows requests from the web service through the bridge to a recording host, and their replies
 * back to the callbacks. The host keeps every request with its trans and callback, so a test can
 * answer late, twice, out of turn or from another thread. Replies wait until a Step runs the
 * callbacks on the main thread. The tests cover how replies are judged, what a refusal does, how
 * ids stay unique, and what each operation sends.
 */
#include <set>
#include <thread>

#include "shell/core/user_account.h"
#include "shell/link/link_test.h"
#include "shell/link/native_bridge.h"
#include "shell/link/web_service.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class RelayTest : public LinkTest {
 protected:
  RelayTest() { StartLink(); }

  /// What a request for an outfit makes of this reply.
  std::string Outcome(const std::string& body, int code = 200) {
    // The callback appends to this text, so a second call would show up in the result.
    std::string outcome;
    service.FetchWearingProfile("7", [&](const auto& record, const auto& error) {
      if (record) outcome += "record " + record->lastCfg;
      if (error) outcome += fmt::format("{} {}", error->errorCode, error->errorDescript);
      if (!record && !error) outcome += "nothing";
    });
    // The temporary thread is joined within the statement: the reply has fully arrived when the
    // next line finds that no callback has run yet.
    std::jthread([&] { host.requests.back().Reply(body, code); }).join();
    EXPECT_EQ(outcome, "") << "only the main thread calls back";
    host.requests.back().Reply("{}");  // A second answer is dropped.
    Step();
    return outcome;
  }

  // Members are initialised before the constructor's body, so this is bound before StartLink runs.
  WebService& service = WebService::ShareInstence();
};

TEST_F(RelayTest, JudgesReplies) {
  // The record is read from "data" where there is one, so the outer "b" is ignored; without it,
  // the whole reply is the record. The status may be a string, a number or absent.
  EXPECT_EQ(Outcome(R"({"status":"200","data":{"lastCfg":"a"},"lastCfg":"b"})"), "record a");
  EXPECT_EQ(Outcome(R"({"lastCfg":7})"), "record 7");
  // A null "data" is neither a record nor an error, and the callback gets neither.
  EXPECT_EQ(Outcome(R"({"status":200,"data":null})"), "nothing");
  // A bad status in a delivered reply goes to the caller but is not logged, unlike the code 404
  // below, which does both. The status is judged before "data", whose array would otherwise be a
  // parse error.
  EXPECT_EQ(Outcome(R"({"status":500,"data":[]})"), "500 request success, but status != 200");
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
  EXPECT_EQ(Outcome("{}", 404), "404 native request errorveltrin/v1/virtual/userConfigs");
  EXPECT_THAT(
      TakeProblems(),
      ElementsAre("[ERROR]sendRequest errornative request errorveltrin/v1/virtual/userConfigs"));
}

TEST_F(RelayTest, ARequestThatTheHostCannotTakeFailsOnceInALaterStep) {
  // The host turns a request down by returning false or by throwing. It records the request first
  // in both cases, so the test can still answer it.
  for (const bool throws : {false, true}) {
    host.broken = throws;
    host.refuses = !throws;
    std::vector<std::string> outcomes;
    service.FetchShopPanel([&](const auto& record, const auto& error) {
      outcomes.push_back(record ? "record"
                                : fmt::format("{} {}", error->errorCode, error->errorDescript));
    });
    EXPECT_THAT(outcomes, testing::IsEmpty()) << "not from inside the send";
    host.requests.back().Reply(R"({"data":{}})");  // What the host still answers is dropped.
    Step();
    // This answer comes after the failure was delivered, the one above before it; neither may add
    // a second outcome.
    host.requests.back().Reply(R"({"data":{}})");
    Step(2);
    EXPECT_THAT(outcomes, ElementsAre("-102 native request errorveltrin/v1/virtual/getConfigs"));
    std::vector<std::string> problems{
        "[ERROR]sendRequest errornative request errorveltrin/v1/virtual/getConfigs"};
    // An exception is logged with its own text, ahead of the line that both kinds of refusal
    // share.
    if (throws) problems.insert(problems.begin(), "the host is broken");
    EXPECT_EQ(TakeProblems(), problems);
  }
}

// Within one millisecond, and with the draws replayed, the requests after a refused one draw its
// id first: they go out under others and hear their own answers, and what the host still answers
// under a refused id reaches nobody.
TEST_F(RelayTest, TheIdOfARefusedRequestIsNotDrawnAgain) {
  NativeBridge::IdSource& ids = Service<NativeBridge::IdSource>();
  // A stopped clock gives all ids the same first 13 digits, so only the drawn part can tell them
  // apart.
  ids.clock = [] { return std::string("1700000000000"); };
  std::vector<std::string> heard;
  const auto catalogue = [&](const auto& record, const auto& error) {
    heard.push_back(record ? "catalogue" : fmt::format("catalogue {}", error->errorCode));
  };
  host.refuses = true;
  ids.random.seed(7);
  service.FetchShopPanel(catalogue);
  ids.random.seed(7);  // Its first id is the one refused, its second is refused too.
  service.FetchShopPanel(catalogue);
  host.refuses = false;
  ids.random.seed(7);  // Both of its ids are the ones refused.
  service.FetchShopColor("7", [&](const auto& colours, const auto& error) {
    heard.push_back(error ? fmt::format("colours {}", error->errorCode)
                          : fmt::format("colours {}", colours->color_list.size()));
  });
  ASSERT_EQ(host.requests.size(), 3u);
  const std::string refused = host.requests[0].trans, second = host.requests[1].trans;
  // The dash marks an id drawn after the first choice was already taken.
  EXPECT_THAT(second, testing::HasSubstr("-")) << "its first id was taken";
  EXPECT_THAT(host.requests[2].trans, testing::AllOf(testing::Ne(refused), testing::Ne(second)));
  Step();
  // Had the colour request reused a refused id, one of these late answers would reach it before
  // its own does.
  for (const auto& late : std::span(host.requests).first(2))
    late.Reply(R"({"data":{"panels":[]}})");
  host.requests[2].Reply(R"({"data":{"color_list":[{"colorId":5},{"colorId":6}]}})");
  Step();
  // Both failures arrive in the first Step and the two colours in the second, so each callback is
  // heard once.
  EXPECT_THAT(heard, ElementsAre("catalogue -102", "catalogue -102", "colours 2"));
  EXPECT_THAT(TakeProblems(), testing::Each(testing::HasSubstr("getConfigs")));
}

// With the clock stopped, one millisecond has 11,000 ids. Each request goes out under one that no
// pending and no refused request holds; once none is left, it fails as a refused one does.
TEST_F(RelayTest, IdsStayUniqueWhenAMillisecondRunsOutOfThem) {
  Service<NativeBridge::IdSource>().clock = [] { return std::string("1700000000000"); };
  // The count exceeds the 11,000 ids by 100, so at least that many requests find none. The refused
  // 200 come first and use up ids that are not given back.
  constexpr int kCount = 11'100, kRefused = 200;
  int failures = 0;
  for (int i = 0; i < kCount; ++i) {
    host.refuses = i < kRefused;
    service.FetchShopColor("7",
                           [&](const auto&, const auto& error) { failures += error.has_value(); });
  }
  Step();
  std::set<std::string> ids;
  for (const auto& request : host.requests) ids.insert(request.trans);
  EXPECT_EQ(ids.size(), host.requests.size());
  EXPECT_LE(ids.size(), 11'000u);
  // Requests that found no id never reach the host, and the refused ones do, so the two groups add
  // up. If all 11,000 ids are found, that is 11,100 - 11,000 + 200 = 300. The rest are still
  // pending and have heard nothing.
  EXPECT_EQ(failures, kCount - static_cast<int>(host.requests.size()) + kRefused);
  EXPECT_THAT(TakeProblems(), testing::Each(testing::HasSubstr("color_card_list")));
}

TEST_F(RelayTest, AnyUnreadableReplyIsAParseError) {
  // All of these arrive with the code 200. They are no object, cut off, carry a status that is no
  // usable number, hold data of the wrong shape or range, are not UTF-8, or nest too deeply. An
  // empty array as "data" is an error, whereas null is not.
  const std::string bodies[] = {
      "",
      "null",
      "[]",
      R"({"data":{"lastCfg":)",
      R"({"status":"ok"})",
      R"({"status":null})",
      R"({"status":1e99})",
      R"({"data":[]})",
      R"({"data":{"lastCfg":["secret"]}})",
      R"({"data":{"extend":{"buff_max_countdown":99999999999}}})",
      "{\"data\":\"\xff\xfe\"}",
      "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}"};
  for (const std::string& body : bodies) {
    // The last body is over 200,000 characters long, so a failure shows only its beginning.
    EXPECT_EQ(Outcome(body), "-100 WearingData parse error") << body.substr(0, 60);
    EXPECT_THAT(TakeProblems(), ElementsAre("[ERROR]sendRequest errorWearingData parse error"));
  }
  EXPECT_EQ(Outcome(R"({"lastCfg":"good"})"), "record good");
  // The log names the field and the kind of value that did not fit, but must not repeat the value,
  // here "secret".
  EXPECT_THAT(LogFile(), testing::HasSubstr("lastCfg: this array does not fit"));
  EXPECT_THAT(LogFile(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(RelayTest, EveryOneOfManyRequestsGetsItsOwnReplyOnce) {
  constexpr int kCount = 3000;  // Far more than there are first ids for the time that they take.
  std::vector<int> answers(kCount);
  for (int i = 0; i < kCount; ++i) {
    service.GetCustomColorIsFree("7", [&answers, i](const auto& record, const auto&) {
      // Only a reply with the request's own number counts: a mixed-up answer leaves 0, and one
      // delivered twice gives 2.
      answers[i] += record->price == i;
      // The first callback throws after counting. That must be logged once and must not keep the
      // other 2,999 from running.
      if (i == 0) Fail("broken callback");
    });
  }
  // The second round answers every request again before any callback has run; those answers must
  // be dropped.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kCount; ++i) host.requests[i].Reply(fmt::format(R"({{"price":{}}})", i));
  }
  Step();
  EXPECT_THAT(answers, testing::Each(1));
  EXPECT_THAT(TakeProblems(), ElementsAre("broken callback"));
  // Both forms of id are allowed: one to three digits right after the time, or a dash and up to
  // five digits.
  for (const auto& request : std::span(host.requests).first(200)) {
    EXPECT_THAT(request.trans, testing::MatchesRegex("[0-9]{13}([0-9]{1,3}|-[0-9]{1,5})"));
  }
}

TEST_F(RelayTest, OperationsSendTheirPathsAndParameters) {
  SignedInUser().setUid("me");
  // The callbacks here are empty, yet each request is answered below, so a reply that nobody
  // listens for is covered too.
  service.UploadAvatar(AsBytes("PNG!"), {});
  service.PostWearing("{\"a\":1}", std::nullopt, {});
  service.FetchShopPanel({});
  service.PaymentForDecs("1,2", {});
  service.GetResourcePath({});
  service.FetchProfile("7", {});
  // With all fields blank, the birthday gets a default, while nickname and sex are left out. The
  // tuid is the signed-in user's.
  service.eidtUserInfo("", "", "", {});
  service.eidtUserInfo("Zoë", "2", "2001-02-03", {});
  std::vector<std::string> sent;
  for (const auto& request : host.requests) {
    sent.push_back(request.api + " " + request.json);
    request.Reply("{}");
  }
  Step();
  EXPECT_THAT(
      sent,
      ElementsAre(
          R"(uploadImage {"alias":"zorvik","from":"avatar","imageBytes":"UE5HIQ=="})",
          R"(veltrin/v1/virtual/setConfigs {"content":"{\"a\":1}","vid":"","hotVersion":"1"})",
          "veltrin/v1/virtual/getConfigs null",
          R"(veltrin/v1/virtual/buyDress {"dress_ids":"1,2"})",
          R"(veltrin/v1/virtual/get_resources {"corvaneSdkVer":"1.0.0"})",
          R"(audio-room/v1/voicehome/getprofile {"userid":"7","from":"virtual"})",
          R"(audio-room/v1/voicehome/editprofile {"tuid":"me","edit_source":"0","birthday":"1995-01-01"})",
          R"(audio-room/v1/voicehome/editprofile {"tuid":"me","edit_source":"0","birthday":"2001-02-03","nickname":"Zoë","sex":"2"})"));
}

TEST_F(RelayTest, HistoryIsReadFromTheWholeReplyAndASaveAcceptsAnyData) {
  std::string seen;
  // The empty first entry keeps its place in the list, so "second" is at index 1.
  service.FetchPinchHistory(
      "7", [&](const auto& all, const auto&) { seen += all->data.at(1)->coverImg; });
  // A save reads nothing from "data", so the string "ok", which is no object, still counts as
  // success.
  service.PostWearing("", "v",
                      [&](const auto&, const auto& error) { seen += error ? "" : " saved"; });
  host.requests[0].Reply(R"({"status":200,"data":[{},{"coverImg":"second"}]})");
  host.requests[1].Reply(R"({"status":200,"data":"ok"})");
  Step();
  EXPECT_EQ(seen, "second saved");
}

}  // namespace
}  // namespace corvane
