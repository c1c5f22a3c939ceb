/*
 * Runs the whole shell inside a development host and lets a test act as its user and as the app
 * around it. The host is made on first use from the options, so these and any replaced assets
 * belong before the launch. Input and replies are each followed by at least one frame, so that the
 * queries after them see the effect. Calls to the host and unexpected warnings or errors are
 * recorded along the way; problems that the test does not take fail it in TearDown.
 */
#include "support/flow_test.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/text.h"
#include "engine/gfx/png.h"
#include "engine/io/files.h"
#include "shell/core/meta_log.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr double kFadeSeconds = 0.3;

// Mirrors `from` into the existing folder `to` with real folders and a link for each file, so that
// one file can be swapped without copying the rest. The iterator gives a folder before its
// contents, so a link's parent already exists. `from` has to be absolute, because a relative link
// target is resolved from the link's own folder.
void LinkTree(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path link = to / entry.path().lexically_relative(from);
    if (entry.is_directory()) {
      fs::create_directory(link);
    } else {
      fs::create_symlink(entry.path(), link);
    }
  }
}

}  // namespace

FlowTest::FlowTest() : options{.content = ContentFolder()} {
  Tolerate("Color Success");  // The editor announces its colour cards on the warning channel.
}

void FlowTest::TearDown() {
  // Stopping comes first, so that problems logged while the shell shuts down still count. A test
  // that never used the host has none to stop.
  if (host_) host_->Stop();
  EXPECT_THAT(problems_, testing::IsEmpty());
}

// Replaces one asset for this test, or takes it away when `content` is empty. The first call makes
// a private pack of links and points the options at it; later calls change that same pack.
void FlowTest::ReplaceAsset(std::string_view path, std::optional<std::string_view> content) {
  if (!ownPack_) {
    LinkTree(options.content, ownPack_.emplace().Path());
    options.content = ownPack_->Path();
  }
  // This removes the link and not the file behind it. The write then makes a new file instead of
  // reaching through to the shared content.
  fs::remove(options.content / path);
  if (content) ownPack_->Write(path, *content);
}

// Also serves to restart. The calls of an earlier run are cleared, or Start would take the old
// ready message for the new one. The console texts and problems are kept across launches.
void FlowTest::Launch() {
  host().Stop();
  sent.clear();
  host().Start();
  running_ = true;
  Service<Console>().sink = [this](LogType type, std::string_view text) {
    console.emplace_back(text);
    if (std::getenv("CORVANE_CONSOLE")) Console::WriteToStandardError(type, text);
  };
  // Unlike the sink, the event leaves out the file log's echo of each error.
  Service<Console>().logMessage.Add([this](std::string_view text, std::string_view, LogType type) {
    const auto matches = [&](const std::string& part) { return Contains(text, part); };
    // A tolerated text needs to be only a part of the message, so a short one silences many.
    if (type != LogType::Log && std::ranges::none_of(tolerated_, matches)) {
      problems_.emplace_back(text);
    }
  });
}

void FlowTest::Start() {
  Launch();
  StepUntil("readiness", [&] { return !Messages(devhost::outgoing::kReady).empty(); });
}

void FlowTest::Step(int frames, bool draw) { host().Step(frames, draw); }

// Rounds up to whole frames, so at least the given time passes: with frames of 0.1 s, 0.25 s would
// take 3.
void FlowTest::StepSeconds(double seconds, bool draw) {
  Step(static_cast<int>(std::ceil(seconds / devhost::DevHost::kFrameSeconds)), draw);
}

// Tests the condition before each step, so one that already holds costs no frame. With a limit of
// 2 it is tested three times around two steps, and then Fail throws with a description of the
// screen.
void FlowTest::StepUntil(std::string_view what, const std::function<bool()>& condition, int limit) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == limit) Fail("waited in vain for {}; {}", what, DescribeScreen());
    Step();
  }
}

void FlowTest::StepUntilProcedure(std::string_view procedure) {
  StepUntil(procedure, [&] { return State().procedure == procedure; });
}

void FlowTest::StepUntilWidget(std::string_view label) {
  StepUntil(label, [&] { return Shows(label); });
}

// Waits until the procedure is current and nothing covers it. The first pause gives covers that
// open shortly after the change time to appear, as their absence would otherwise be taken for the
// end. ProcedureEmpty may keep its TransitionForm.
void FlowTest::Settle(std::string_view procedure) {
  StepUntilProcedure(procedure);
  StepSeconds(kFadeSeconds);
  StepUntil("the covers to lift", [&] {
    return !HasForm("LoadResBaseForm") &&
           (!HasForm("TransitionForm") || procedure == "ProcedureEmpty");
  });
  StepSeconds(kFadeSeconds);
}

// Gives the non-empty lines of all log files, or nothing when there is no folder. The order of the
// files is unspecified, so lines from different files may come in any order.
std::vector<std::string> FlowTest::LogFileLines() const {
  std::vector<std::string> lines;
  const fs::path folder = MetaLog::LogPath();
  if (!fs::exists(folder)) return lines;
  for (const auto& file : fs::directory_iterator(folder)) {
    const std::string text(AsText(ReadFile(file)));
    for (const std::string_view line : Split(text, '\n')) {
      if (!line.empty()) lines.emplace_back(line);
    }
  }
  return lines;
}

devhost::DevHost& FlowTest::host() {
  if (!host_) {
    host_ = std::make_unique<devhost::DevHost>(options);
    host_->onSent = [this](const Sent& call) {
      sent.push_back(call);
      // The flag and the country code are read at each call, so a test can change them after the
      // host is made. The call is recorded first, so what the answer sets off follows it in
      // `sent`.
      if (answersStartUp) devhost::AnswerStartUp(*host_, call, countryCode);
    };
  }
  return *host_;
}

void FlowTest::Send(const Json& message, const std::string& trans) {
  host().Send(WriteJson(message), trans);
}

void FlowTest::Enter(const Json& message, std::string_view procedure) {
  // A shell that already runs is kept, so a test can enter one procedure after another.
  if (!running_) Start();
  Send(message);
  Step();
  Settle(procedure);
}

// Steps until the host holds a request whose path ends like this, and gives the first such one. It
// is returned as a copy, which does not depend on the list.
FlowTest::Sent FlowTest::AwaitHeld(std::string_view apiEnding) {
  const std::vector<Sent>& held = host().Held();
  const auto matches = [&](const Sent& request) { return request.api.ends_with(apiEnding); };
  StepUntil(fmt::format("a held {}", apiEnding),
            [&] { return std::ranges::any_of(held, matches); });
  return *std::ranges::find_if(held, matches);
}

void FlowTest::ReplyWith(std::string_view apiEnding, const Json& data) {
  host().Answer(AwaitHeld(apiEnding).trans, {200, WriteJson({{"status", 200}, {"data", data}})});
  Step();
}

void FlowTest::FailRequest(std::string_view apiEnding, int status) {
  // The transport code stays 200 and only the body carries the failure, so the shell sees a
  // delivered reply with a bad status, not a lost request.
  host().Answer(AwaitHeld(apiEnding).trans, {200, WriteJson({{"status", status}})});
  Step();
}

void FlowTest::Tap(std::string_view label) { Tap(Find(label)); }

void FlowTest::Tap(Point point) {
  host().Tap(point, false);
  Step();
}

// Touches both ends: 4 frames give five positions, at 0, 0.25, 0.5, 0.75 and 1 of the way.
// `frames` must be above zero, because it is the divisor.
void FlowTest::Drag(Point from, Point to, int frames) {
  for (int frame = 0; frame <= frames; ++frame) {
    const float along = static_cast<float>(frame) / static_cast<float>(frames);
    const Point finger{std::lerp(from.x, to.x, along), std::lerp(from.y, to.y, along)};
    host().Touch({&finger, 1});
    Step();
  }
  // The finger rests at the end point before the empty touch list lifts it, so the release is
  // apart from the movement.
  StepSeconds(kFadeSeconds);
  host().Touch({});
  Step();
}

void FlowTest::Type(std::string_view text) {
  host().Type(text);
  Step();
}

bool FlowTest::HasForm(std::string_view form) {
  return std::ranges::count(State().forms, form) > 0;
}

FlowTest::Widget FlowTest::Find(std::string_view label) {
  if (auto widget = devhost::FindWidget(State(), label)) return *widget;
  Fail("no widget \"{}\"; {}", label, DescribeScreen());
}

// Compares the exact name and gives an empty list when nothing matches, where Find throws.
std::vector<FlowTest::Widget> FlowTest::FindAll(std::string_view name) {
  std::vector<Widget> widgets = State().widgets;
  std::erase_if(widgets, [&](const Widget& widget) { return widget.name != name; });
  return widgets;
}

std::vector<api::Snapshot::Entity> FlowTest::Entities(std::string_view logic) {
  std::vector<api::Snapshot::Entity> entities = State().entities;
  std::erase_if(entities, [&](const auto& entity) { return entity.logic != logic; });
  return entities;
}

Image FlowTest::Screenshot(std::string_view name) {
  const Bytes png = host().module().Screenshot();
  // The file is written only when the variable is set and the picture has a name; the decoded
  // image is returned either way.
  if (const char* folder = std::getenv("CORVANE_SHOTS"); folder && !name.empty()) {
    WriteFileAtomically(fs::path(folder) / fmt::format("{}.png", name), png);
  }
  return DecodePng(png);
}

std::vector<Json> FlowTest::Messages(int type) const {
  return Parsed([&](const Sent& it) { return it.kind == Sent::Kind::Message && it.type == type; });
}

std::vector<Json> FlowTest::Requests(std::string_view apiEnding) const {
  return Parsed([&](const Sent& it) {
    return it.kind == Sent::Kind::Request && it.api.ends_with(apiEnding);
  });
}

// Messages and reports number their types separately, so the kind has to match as well as the
// type.
std::vector<Json> FlowTest::Reports(int type) const {
  return Parsed([&](const Sent& it) { return it.kind == Sent::Kind::Report && it.type == type; });
}

std::vector<std::string> FlowTest::TakeProblems() { return std::exchange(problems_, {}); }

// Keeps the order of sending and covers the calls since the last launch.
std::vector<Json> FlowTest::Parsed(const std::function<bool(const Sent&)>& wanted) const {
  std::vector<Json> parsed;
  for (const Sent& call : sent) {
    if (wanted(call)) parsed.push_back(ParseJson(call.json));
  }
  return parsed;
}

std::string FlowTest::DescribeScreen() {
  const api::Snapshot state = State();
  std::vector<std::string> widgets;
  for (const Widget& widget : state.widgets) {
    // Widgets with neither an action nor a text are left out. The action is shown where there is
    // one, otherwise the text.
    if (widget.click || widget.text) {
      widgets.push_back(
          fmt::format("{} ({})", widget.name, widget.click.value_or(widget.text.value_or(""))));
    }
  }
  return fmt::format("in {} with the forms [{}] and the widgets [{}]", state.procedure,
                     fmt::join(state.forms, ", "), fmt::join(widgets, ", "));
}

}  // namespace corvane
