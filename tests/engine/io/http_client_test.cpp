/*
 * Sends real requests to a server on the same machine and checks what the client hands to its
 * callbacks. Exchange() sends one request, runs a frame and returns the answer, while Answer()
 * plays the server and picks its behaviour by path. A reply from the server arrives with its
 * status and body, even a 404; any other fault arrives as an error text alone.
 */
#include "engine/io/http_client.h"

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/error.h"
#include "engine/io/loopback_server.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class HttpClientTest : public EngineTest {
 protected:
  // Lets a handler still waiting in /hang go on. This body runs before the members are destroyed,
  // so the server can shut down without waiting for that handler for ever.
  ~HttpClientTest() override { released_.set_value(); }

  // The callback must not run inside Send(), only during a later frame, and the engine must count
  // as loading until then. Without an answer, value() throws and the test fails.
  HttpResponse Exchange(HttpRequest request, HttpClient::OnProgress onProgress = {}) {
    std::optional<HttpResponse> answer;
    Service<HttpClient>().Send(
        std::move(request), [&](HttpResponse response) { answer = response; }, onProgress);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(engine.IsLoading());
    Step();
    EXPECT_FALSE(engine.IsLoading());
    return answer.value();
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/echo") {
      response.body = request.method + " " + request.get_header_value("sig") + " " + request.body;
    } else if (request.path == "/redirect") {
      response.set_redirect(request.get_param_value("to"));
    } else if (request.path == "/drop") {
      LoopbackServer::DropHalfway(response, std::string(1000, 'x'));
    } else if (request.path == "/hang") {
      release_.wait();
    } else {
      response.status = 404;
      response.body = "no such thing";
    }
  }

 private:
  std::promise<void> released_;
  std::future<void> release_ = released_.get_future();

 protected:
  // Declared last, so that it starts when the promise and its future exist and is destroyed before
  // them.
  LoopbackServer server{std::bind_front(&HttpClientTest::Answer, this)};
};

TEST_F(HttpClientTest, SendsHeadersAndBodiesAndFollowsTheRedirectsOfAGet) {
  size_t received = 0;
  const HttpResponse got =
      Exchange({.url = server.Url("/redirect?to=/echo"), .headers = {{"sig", "s1"}}},
               [&](size_t bytes) { received = bytes; });
  EXPECT_TRUE(got.Succeeded());
  EXPECT_EQ(got.body, "GET s1 ");
  // Progress reports the total so far, so the last report equals the size of the body.
  EXPECT_EQ(received, got.body.size());

  const std::string bytes("a\0b", 3);
  // A body turns the request into a POST. The two spaces surround the missing sig header, and the
  // zero byte must pass through.
  EXPECT_EQ(Exchange({.url = server.Url("/echo"), .body = bytes}).body, "POST  " + bytes);
  // A redirected POST is not followed: the caller gets the 302, and the body is not sent on to the
  // new address.
  EXPECT_EQ(Exchange({.url = server.Url("/redirect?to=/echo"), .body = "password"}).status, 302);
}

TEST_F(HttpClientTest, AFormKeepsTheOrderOfItsFields) {
  // Under another type the server hands the body over unparsed.
  const HttpResponse response =
      Exchange({.url = server.Url("/echo"),
                .headers = {{"Content-Type", "text/plain"}},
                .form = HttpFields{{"z", "first"}, {"a", ""}, {"m", "last"}}});
  // A sorted container would give a, m, z. The field with an empty value must be sent too.
  EXPECT_THAT(response.body, ContainsRegex("name=\"z\".*first.*name=\"a\".*name=\"m\".*last"));
}

TEST_F(HttpClientTest, AnErrorStatusComesWithItsBody) {
  const HttpResponse response = Exchange({.url = server.Url("/absent")});
  EXPECT_FALSE(response.Succeeded());
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, "no such thing");
}

TEST_F(HttpClientTest, EveryOtherFaultIsAnErrorWithoutStatusOrBody) {
  files.Write("secret", "local");
  const std::string local = "file://" + (files.Path() / "secret").string();
  // A file address is refused both when asked for directly and when a redirect leads to it. The
  // line break in a header value would otherwise start a second header. The dropped reply breaks
  // off after 500 of its 1000 bytes.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{.url = local}, "not an http"},
      {{.url = server.Url("/redirect?to=" + local)}, "file"},
      {{.url = server.Url("/echo"), .headers = {{"sig", "x\r\nInjected: 1"}}}, "bad header 'sig'"},
      {{.url = server.Url("/echo"), .maxResponseSize = 2}, "exceeds 2 bytes"},
      {{.url = server.Url("/drop")}, "500 bytes"},
      {{.url = server.Url("/hang"), .timeout = std::chrono::milliseconds(20)}, "imed out"},
      {{.url = "http://127.0.0.1:1/"}, "connect"},
  };
  for (const auto& [request, error] : cases) {
    const HttpResponse response = Exchange(request);
    EXPECT_THAT(response.error, HasSubstr(error));
    // Holds even where the server had begun to answer, so a partial body cannot be taken for a
    // result.
    EXPECT_EQ(response.status, 0) << error;
    EXPECT_EQ(response.body, "") << error;
  }
}

TEST_F(HttpClientTest, ACallbackMaySendOrThrowAndTheEngineMayEndMidExchange) {
  HttpClient& client = Service<HttpClient>();
  std::string order;
  // The first callback sends another request and then throws. The second must still get its answer
  // in the same frame, while the new request is answered in the next, although its address is
  // refused at once.
  client.Send({.url = server.Url("/echo")}, [&](HttpResponse) {
    order += "a";
    client.Send({.url = "refused"}, [&](HttpResponse) { order += "c"; });
    Fail("thrown");
  });
  client.Send({.url = server.Url("/echo")}, [&](HttpResponse) { order += "b"; });
  Step();
  EXPECT_EQ(order, "ab");
  Step();
  EXPECT_EQ(order, "abc");
  EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr("thrown")));

  // This exchange is still open when the test ends, and its callback must not run, not even during
  // the teardown.
  client.Send({.url = server.Url("/hang")}, [](HttpResponse) { ADD_FAILURE(); });
  client.Deliver();
}

}  // namespace
}  // namespace corvane
