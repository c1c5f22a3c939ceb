#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/gfx/image.h"
#include "host/dev_host.h"
#include "host/messages.h"
#include "support/paths.h"

namespace corvane {

/// The whole module with the baked pack, inside the development host and its back-end. The module
/// is linked statically, so a test may also look at `GameEntry` and any `Service`.
///
/// A warning or error on the console that the test neither takes nor tolerates fails it. So does a
/// wait that does not end or a widget that is not there: these throw, and say what was on screen.
class FlowTest : public testing::Test {
 protected:
  using Widget = api::Snapshot::Widget;
  using Point = devhost::Point;
  using Sent = devhost::Sent;

  FlowTest();
  void TearDown() override;

  // Setting up; do this before `host` or `backend` is first used.

  devhost::HostOptions options;
  std::string countryCode = "US";
  /// While set, the module's start-up questions (user, resource package) are answered.
  bool answersStartUp = true;
  /// Gives this test a pack of its own, in which the file at "Assets/..." is other or missing.
  void ReplaceAsset(std::string_view path, std::optional<std::string_view> content);

  // Running

  /// Starts the module, or stops and starts it again on the same data, and runs no frame.
  void Launch();
  /// The same, and steps until the module is ready.
  void Start();
  void Step(int frames = 1, bool draw = false);
  void StepSeconds(double seconds, bool draw = false);
  /// `what` completes "waited in vain for".
  void StepUntil(std::string_view what, const std::function<bool()>& condition, int limit = 900);
  void StepUntilProcedure(std::string_view procedure);
  void StepUntilWidget(std::string_view label);
  /// Steps until the procedure is current, no cover is up and every form has faded in.
  void Settle(std::string_view procedure);

  // Being the host. `host()` holds and releases requests, and answers them in the back-end's place.

  devhost::DevHost& host();
  devhost::Backend& backend() { return host().backend(); }
  /// See host/messages.h for the usual ones.
  void Send(const Json& message, const std::string& trans = {});
  /// Starts the module unless it runs, sends a change of scene and settles in `procedure`.
  void Enter(const Json& message, std::string_view procedure);
  /// Steps until a request whose api ends so is held, and gives the oldest.
  Sent AwaitHeld(std::string_view apiEnding);
  /// Answers that request with status 200 and `data`.
  void ReplyWith(std::string_view apiEnding, const Json& data);
  /// Answers that request with another status.
  void FailRequest(std::string_view apiEnding, int status = 500);
  devhost::User SampleUser(std::string_view uid) { return backend().store().FindUser(uid).value(); }

  // Being the user. A label is a widget's name, click handler or text, or "Form/" and one of them.

  /// A finger down and up in the widget's middle, then a frame.
  void Tap(std::string_view label);
  void Tap(const Widget& widget) { Tap(devhost::CentreOf(widget)); }
  void Tap(Point point);
  /// Rests before it lifts, so nothing is flung.
  void Drag(Point from, Point to, int frames = 10);
  void Type(std::string_view text);

  // Looking

  api::Snapshot State() { return host().module().Inspect(); }
  bool HasForm(std::string_view form);
  bool Shows(std::string_view label) { return devhost::FindWidget(State(), label).has_value(); }
  Widget Find(std::string_view label);
  /// Every widget of that name, in drawing order.
  std::vector<Widget> FindAll(std::string_view name);
  /// The entities whose logic class is so named.
  std::vector<api::Snapshot::Entity> Entities(std::string_view logic);
  /// Draws the present state. With CORVANE_SHOTS set to a folder, it is also kept as `name`.png.
  Image Screenshot(std::string_view name = {});

  // What the module sent, parsed, oldest first, since the start or the last `sent.clear()`.

  std::vector<Sent> sent;
  /// See `devhost::outgoing`.
  std::vector<Json> Messages(int type) const;
  /// The parameters of the requests whose api ends so.
  std::vector<Json> Requests(std::string_view apiEnding) const;
  std::vector<Json> Reports(int type = 1) const;

  // The console

  /// Every line so far.
  std::vector<std::string> console;
  /// The warnings and errors since the last call.
  std::vector<std::string> TakeProblems();
  /// From now on, lines that contain `part` are no problem; the empty text tolerates all.
  void Tolerate(std::string part) { tolerated_.push_back(std::move(part)); }
  /// Every line of the log files so far, each with its time in front.
  std::vector<std::string> LogFileLines() const;

 private:
  std::vector<Json> Parsed(const std::function<bool(const Sent&)>& wanted) const;
  std::string DescribeScreen();

  std::vector<std::string> problems_;
  std::vector<std::string> tolerated_;
  std::optional<TempFolder> ownPack_;
  std::unique_ptr<devhost::DevHost> host_;
  bool running_ = false;
};

}  // namespace corvane
