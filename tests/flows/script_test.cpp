/*
 * Drives the app through a script runner that takes one JSON object per line and gives one JSON
 * answer, holding what the app sent, the state if asked for, or an error. The fixture launches the
 * app without stepping it, so a test decides when the first frame runs. Requests named in a hold
 * wait in the host's list until a later line refers to them by their trans id.
 */
#include <sstream>
#include <string>

#include "host/script_runner.h"
#include "support/flow_test.h"

namespace corvane {
namespace {

class ScriptTest : public FlowTest {
 protected:
  ScriptTest() { Launch(); }

  Json Run(const Json& line) { return ParseJson(runner.Run(line.dump())); }

  devhost::ScriptRunner runner{host()};
};

TEST_F(ScriptTest, TheScriptAloneIsTheHost) {
  // No frame has run yet, so launching by itself has sent nothing.
  EXPECT_EQ(Run({{"step", 0}}), ParseJson(R"({"sent": []})"));
  const Json first = Run({{"step", 1}})["sent"];
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1]["kind"], "message");
  EXPECT_EQ(first[1]["json"], R"({"messageType":"2"})");

  Run({{"message", {{"messageType", "1"}, {"uid", "1002"}}}});
  EXPECT_EQ(backend().SignedIn(), "1002");
  // A message may be an object, as above, or a string with the JSON in it. The hold catches the
  // request that this line's own message leads to.
  Run({{"hold", {"userConfigs"}}, {"message", R"({"messageType":"3","scene":"3"})"}});
  const Json waiting = Run({{"step", 60}, {"draw", false}, {"state", true}});
  EXPECT_EQ(waiting["state"]["procedure"], "ProcedureChangeScene");
  ASSERT_EQ(host().Held().size(), 1u);
  // This is a copy because the id is still needed after the release has taken the request off the
  // held list.
  const Sent request = host().Held()[0];
  EXPECT_THAT(waiting["sent"], testing::Contains(Json{{"kind", "request"},
                                                      {"trans", request.trans},
                                                      {"api", "veltrin/v1/virtual/userConfigs"},
                                                      {"json", R"({"uid":"1002"})"}}));

  const Json released = Run({{"release", request.trans}, {"step", 2}, {"state", true}});
  EXPECT_NE(released["state"]["procedure"], "ProcedureChangeScene");
  // A release needs a request that is still held, while a reply is accepted even for an id that
  // has had its answer.
  EXPECT_TRUE(Run({{"release", request.trans}}).contains("error"));
  EXPECT_FALSE(Run({{"reply", request.trans}, {"body", "a second answer"}}).contains("error"));
}

// A back-end may deal with a request long before its answer arrives, or lose the answer.
TEST_F(ScriptTest, AHeldRequestIsCarriedOutAndAnsweredInSeparateSteps) {
  Run({{"step", 1}});
  Run({{"message", {{"messageType", "1"}, {"uid", "1001"}}}});
  // Returns the id of the one held request. The count of one also shows that the request of an
  // earlier call is no longer held.
  const auto changeScene = [&] {
    Run({{"hold", {"userConfigs"}}, {"message", R"({"messageType":"3","scene":"3"})"}});
    Run({{"step", 30}, {"draw", false}});
    EXPECT_EQ(host().Held().size(), 1u);
    return host().Held().at(0).trans;
  };
  // Runs 30 frames before it reads the state, so an answer has time to take effect and a scene
  // that still waits is seen to stay.
  const auto procedure = [&] { return Run({{"step", 30}, {"state", true}})["state"]["procedure"]; };

  const std::string kept = changeScene();
  // Storing carries the request out but sends no answer, so the scene goes on waiting and the
  // request can still be released.
  EXPECT_FALSE(Run({{"store", kept}}).contains("error"));
  EXPECT_EQ(procedure(), "ProcedureChangeScene");
  EXPECT_TRUE(Run({{"store", kept}}).contains("error")) << "it has been carried out already";
  EXPECT_FALSE(Run({{"release", kept}}).contains("error"));
  EXPECT_NE(procedure(), "ProcedureChangeScene");

  const std::string lost = changeScene();
  // A lost request leaves the held list unanswered: the scene keeps waiting, and neither a release
  // nor a second loss finds it.
  EXPECT_FALSE(Run({{"lose", lost}}).contains("error"));
  EXPECT_EQ(procedure(), "ProcedureChangeScene");
  EXPECT_TRUE(Run({{"release", lost}}).contains("error"));
  EXPECT_TRUE(Run({{"lose", lost}}).contains("error"));
}

TEST_F(ScriptTest, EveryBadLineGetsOneErrorAndTheScriptGoesOn) {
  // The cases go from text that is no JSON object, through an unknown command, to known commands
  // with unusable values. The hold fails because it takes a list, not a bare string.
  const std::string bad[] = {"",
                             "not json",
                             "[1]",
                             "\xff\xfe",
                             std::string(100'000, '['),
                             R"({"dance": 1})",
                             R"({"message": "before any callback"})",
                             R"({"step": -1})",
                             R"({"step": "many"})",
                             R"({"tap": [1]})",
                             R"({"tap": "NoSuchButton"})",
                             R"({"touch": [1, 2]})",
                             R"({"hold": "buyDress"})",
                             R"({"reply": "123", "body": {}})",
                             R"({"screenshot": "/dev/null/a.png"})"};
  std::stringstream input, output;
  for (const std::string& line : bad) input << line << '\n';
  input << R"({"step": 1})";
  runner.Play(input, output);

  std::string answer;
  for (const std::string& line : bad) {
    std::getline(output, answer);
    EXPECT_TRUE(ParseJson(answer).contains("error")) << line.substr(0, 40);
  }
  std::getline(output, answer);
  // The two messages of the very first frame arrive here, so none of the bad lines has run a
  // frame. The failing read after it shows that no line was answered twice.
  EXPECT_EQ(ParseJson(answer)["sent"].size(), 2u);
  EXPECT_FALSE(std::getline(output, answer));
}

}  // namespace
}  // namespace corvane
