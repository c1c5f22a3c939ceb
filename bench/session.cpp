/*
 * Runs the module in its host one frame at a time and keeps its own clock, clockMs_, from what the
 * frames cost. The other calls run their frames through Frame, which measures the module's part
 * and only then releases what the host held back. Start comes first: it sets the clock, then runs
 * frames until the constructor's handler has seen the ready message.
 */
#include "session.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "host/messages.h"

namespace corvane::bench {
namespace {

constexpr double kFrameMs = devhost::DevHost::kFrameSeconds * 1000;
constexpr int kSettlingFrames = 90;
constexpr std::size_t kPatienceFrames = 900;

}  // namespace

Session::Session(const std::filesystem::path& content)
    : host({.content = content, .headless = false, .lockstep = false}) {
  host.Hold({""});
  // The handler captures `this`, so the session must stay where it was built.
  host.onSent = [this](const devhost::Sent& sent) {
    devhost::AnswerStartUp(host, sent);
    ready_ |= sent.kind == devhost::Sent::Kind::Message && sent.type == devhost::outgoing::kReady;
  };
}

double Session::Start() {
  clockMs_ = Measure([&] { host.Start(); }).ms;
  Service<Console>().sink = [](LogType type, std::string_view text) {
    if (type != LogType::Log && type != LogType::Warning) Console::WriteToStandardError(type, text);
  };
  FramesUntil("readiness", [&] { return ready_; });
  return clockMs_;
}

double Session::Enter(const Json& message) {
  const double start = clockMs_;
  Frame(message.dump());
  std::vector<int> entities;
  double complete = 0;
  // Ends once the list has stood unchanged through 90 frames; a change starts the count anew. A
  // cover empties the list, so its going counts as a change too, and `complete` holds the time of
  // the last change, without the wait after it.
  for (int unchanged = 0; unchanged < kSettlingFrames; ++unchanged) {
    const bool covered = Covered();
    const std::vector<int> visible = covered ? std::vector<int>() : VisibleEntities();
    if (std::exchange(entities, visible) != visible) {
      complete = clockMs_;
      unchanged = 0;
    }
    Frame();
  }
  if (entities.empty()) Fail("nothing was to be seen after {}", message.dump());
  return complete - start;
}

Cost Session::Frame(const std::string& message) {
  // An app hands a message over on a thread of its own, and the module only queues it there: what
  // the module does with it happens in the frame.
  if (!message.empty()) host.Send(message);
  const Cost cost = Measure([&] { host.module().Frame(frameSeconds); });
  while (!host.Held().empty()) host.Release(std::string(host.Held().front().trans));
  if (paced)
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kFrameMs - cost.ms));
  // A 5 ms frame moves the clock by a whole display interval, a 30 ms one by 30 ms, even when
  // unpaced.
  clockMs_ += std::max(cost.ms, kFrameMs);
  return cost;
}

Costs Session::Frames(int count) {
  Costs costs;
  while (std::ssize(costs) < count) costs.push_back(Frame());
  return costs;
}

Costs Session::FramesUntil(std::string_view what, const std::function<bool()>& done) {
  Costs costs;
  // Asked before the first frame, so a condition that already holds gives an empty list.
  while (!done()) {
    if (costs.size() == kPatienceFrames) Fail("waited in vain for {}", what);
    costs.push_back(Frame());
  }
  return costs;
}

void Session::Tap(const api::Snapshot::Widget& widget) {
  const devhost::Point finger = devhost::CentreOf(widget);
  host.Touch({&finger, 1});
  // This frame's cost is dropped, so frames counted after a tap start with the one that sees the
  // finger lifted.
  Frame();
  host.Touch({});
}

void Session::Tap(std::string_view label) {
  const auto widget = devhost::FindWidget(State(), label);
  if (!widget) Fail("no widget \"{}\"", label);
  Tap(*widget);
}

std::vector<int> Session::VisibleEntities() {
  std::vector<int> types;
  for (const api::Snapshot::Entity& entity : State().entities) {
    if (entity.scale != 0) types.push_back(entity.type);
  }
  return types;
}

bool Session::Covered() {
  return std::ranges::any_of(State().forms, [](const std::string& form) {
    return form == "TransitionForm" || form == "LoadResBaseForm";
  });
}

}  // namespace corvane::bench
