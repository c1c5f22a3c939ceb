// A seeded run in which the host, the user and the back-end do anything at any frame.
// CORVANE_CHAOS sets the number of seeds.

#include <exception>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "faults/scenes.h"
#include "host/face_performance.h"
#include "mutator.h"

namespace corvane {
namespace {

// The most moves one seed makes; the run ends sooner once something has failed.
constexpr int kMoves = 400;
constexpr int kGifts[] = {95071, 95100, 95102, 95103};

/// Whether the exception being handled refuses bad input, as opposed to showing a programming
/// error.
bool IsRefusal() {
  // Throws the current exception again to learn its type. This works only while a handler is
  // active; without one, a bare throw ends the program.
  try {
    throw;
  } catch (const Error& error) {
    // Use of a dead reference is an Error as well, but it counts as a programming error even when
    // the input was bad.
    return !Contains(error.what(), "unset or destroyed");
  } catch (...) {
    return false;
  }
}

// The parameter is the seed, and it also picks the conditions. Any four seeds in a row cover each
// mix of lockstep and hostility: 0 has lockstep only, 1 both, 2 neither and 3 hostility only.
class Chaos : public FlowTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Tolerate("");
    options.user = std::to_string(1001 + GetParam() % 3);
    options.language = 1 + static_cast<int>(dice_.Below(8));
    options.lockstep = GetParam() % 4 < 2;
    options.width = 270;
    options.height = 480;
    host().Hold({""});
    Restart();
  }

  // Draws one action by weight and then runs zero to two frames, so several actions can fall into
  // the same frame. The weights add up to 989. A draw of 340 passes AnswerOne (340 - 300 = 40) and
  // AnswerAll (40 - 30 = 10) and lands on RepeatReply, as 10 is below 20.
  void Move() {
    using Action = void (Chaos::*)();
    constexpr std::pair<size_t, Action> kLots[] = {
        {300, &Chaos::AnswerOne},  {30, &Chaos::AnswerAll},   {20, &Chaos::RepeatReply},
        {330, &Chaos::TapWidget},  {80, &Chaos::MoveFingers}, {40, &Chaos::TypeSomething},
        {35, &Chaos::ChangeScene}, {8, &Chaos::Quit},         {70, &Chaos::SendOther},
        {50, &Chaos::Wait},        {10, &Chaos::Pause},       {10, &Chaos::Resize},
        {4, &Chaos::Draw},         {2, &Chaos::Restart}};
    size_t total = 0;
    for (const auto& [lots, action] : kLots) total += lots;
    size_t drawn = dice_.Below(total);
    for (const auto& [lots, action] : kLots) {
      if (drawn < lots) {
        (this->*action)();
        break;
      }
      drawn -= lots;
    }
    Step(static_cast<int>(dice_.Below(3)));
  }

  /// Everyone behaves from now on, and the replies come in.
  void CalmDown() {
    host().Touch({});
    host().module().SetPaused(false);
    Send(devhost::UserMessage(SampleUser(options.user), 3, "US"));
    host().Hold({});
    AnswerAll();
    Step(10);
  }

  SceneCommand AnyScene() { return dice_.OneOf(AllScenes(AnyUser(), AnyUser())); }

 private:
  // Odd seeds damage messages and replies, and in return may see input refused. On even seeds any
  // logged exception is a failure.
  bool IsHostile() const { return GetParam() % 2 == 1; }

  devhost::User AnyUser() { return SampleUser(std::to_string(1001 + dice_.Below(3))); }

  void Restart() {
    Launch();
    // The old replies belong to requests of the run before, so RepeatReply must not draw them.
    answered_.clear();
    // Added anew after each launch. The console has to call this while the exception is still
    // being handled, because IsRefusal throws it again.
    Service<Console>().logMessage.Add([this](auto text, auto where, LogType type) {
      if (type != LogType::Exception || (IsHostile() && IsRefusal())) return;
      ADD_FAILURE() << "exception in " << where << ": " << text;
    });
    Step();
  }

  void Post(const Json& message) {
    const std::string text = WriteJson(message);
    host().Send(IsHostile() && dice_.OneIn(4) ? dice_.Mutate(text) : text);
  }

  void ChangeScene() { Post(AnyScene().message); }
  void Quit() { Post(devhost::QuitMessage()); }

  void SendOther() {
    const Json messages[] = {
        devhost::GiftOverLiveMessage(dice_.OneOf(kGifts), AnyUser(), AnyUser()),
        devhost::FaceMessage(devhost::PerformFace(static_cast<double>(dice_.Below(60)))),
        devhost::UserMessage(AnyUser(), 3, dice_.OneIn(2) ? "US" : "SA"),
        devhost::CoinMessage(static_cast<int>(dice_.Below(500))),
        devhost::PackageMessage("/nowhere"),
        devhost::StartLiveMessage()};
    Post(dice_.OneOf(messages));
  }

  void AnswerOne() {
    if (host().Held().empty()) return;
    const Sent request = dice_.OneOf(host().Held());
    devhost::Reply reply = backend().Answer(request.api, request.json);
    // One reply in forty becomes a 410. One in ten of the rest fails, either as a 503 or as a 200
    // whose body reports the error. What remains is damaged on hostile seeds only: half of it not
    // at all, a quarter once, an eighth twice and so on.
    if (dice_.OneIn(40)) {
      reply.code = 410;
    } else if (dice_.OneIn(10)) {
      reply = dice_.OneIn(2) ? devhost::Reply{503, ""} : devhost::Reply{200, R"({"status":500})"};
    } else if (IsHostile()) {
      while (dice_.OneIn(2)) reply.body = dice_.Mutate(reply.body);
    }
    host().Answer(request.trans, reply);
    // Kept as it was sent, damage included, so that RepeatReply can deliver the same answer again.
    answered_.emplace_back(request.trans, reply);
  }

  // Looks at the front anew each time, so requests that come in meanwhile are answered too. The id
  // is copied because Release takes its entry off the list.
  void AnswerAll() {
    while (!host().Held().empty()) host().Release(std::string(host().Held().front().trans));
  }

  void RepeatReply() {
    if (answered_.empty()) return;
    const auto& [trans, reply] = dice_.OneOf(answered_);
    host().Answer(trans, reply);
  }

  void TapWidget() {
    std::vector<Widget> widgets = State().widgets;
    // Three taps in four go to widgets that can be clicked or whose name ends in "Cell"; the
    // others may hit anything.
    if (!dice_.OneIn(4)) {
      std::erase_if(widgets, [](auto& it) { return !it.click && !it.name.ends_with("Cell"); });
    }
    if (widgets.empty()) return;
    // One tap in five leaves the fingers of MoveFingers where they are, so it arrives in the
    // middle of another touch.
    if (!dice_.OneIn(5)) host().Touch({});
    host().Tap(devhost::CentreOf(dice_.OneOf(widgets)), false);
  }

  /// Up to three fingers wander for some frames, also off the screen, and stay down.
  void MoveFingers() {
    const auto any = [&](size_t range) { return static_cast<float>(dice_.Below(range)); };
    std::vector<Point> fingers(dice_.Below(4));
    for (Point& finger : fingers) finger = {any(300), any(500)};
    for (size_t frames = 1 + dice_.Below(6); frames > 0; --frames) {
      host().Touch(fingers);
      Step();
      // Adds -40 to 40 on each axis, since any(81) gives 0 to 80.
      for (Point& finger : fingers) finger = {finger.x + any(81) - 40, finger.y + any(81) - 40};
    }
  }

  void TypeSomething() {
    // Besides ordinary input these hold backspaces, a line break, several scripts, bytes that are
    // not valid UTF-8, and format placeholders.
    constexpr std::string_view kTexts[] = {"5550100",     "corvane123", "\b\b\b", "\n",
                                           "مرحبا 你好😀", "\xff\xc3",   "{0}%s"};
    host().module().Type(dice_.OneOf(kTexts));
  }

  /// Long frames, so that time-outs pass and gifts end.
  void Wait() {
    // At most 19 frames of a quarter second, which is 4.75 seconds.
    for (size_t frames = dice_.Below(20); frames > 0; --frames) host().module().Frame(0.25, false);
  }

  void Pause() {
    // Draws the new state without looking at the old one, so a pause can be repeated and can last
    // over many moves.
    host().module().SetPaused(dice_.OneIn(2));
    if (dice_.OneIn(8)) host().module().ContextReplaced();
  }

  void Resize() {
    // The usual size is listed twice and so comes up in one draw out of three; the last two leave
    // next to nothing or nothing to draw on.
    constexpr std::pair<int, int> kSizes[] = {{270, 480}, {270, 480}, {180, 420},
                                              {480, 270}, {1, 1},     {0, -1}};
    const auto [width, height] = dice_.OneOf(kSizes);
    host().module().Resize(width, height);
  }

  void Draw() { Step(1, true); }

  // Seeded with the test parameter, so a failing seed can be run again by its number.
  fuzz::Mutator dice_{static_cast<unsigned>(GetParam())};
  std::vector<std::pair<std::string, devhost::Reply>> answered_;
};
INSTANTIATE_TEST_SUITE_P(Seed, Chaos, testing::Range(0, RunLength("CORVANE_CHAOS", 12, 4)));

TEST_P(Chaos, LeavesAModuleThatChangesScene) {
  for (int move = 0; move < kMoves && !HasFailure(); ++move) Move();
  CalmDown();

  // Without lockstep a frame may outrun the loads by any measure.
  const int limit = options.lockstep ? 900 : 300'000;
  const SceneCommand scene = AnyScene();
  // The quit and the next scene go out with no frame between them.
  Send(devhost::QuitMessage());
  Send(scene.message);
  Step();
  const auto arrived = [&] {
    // Naming the right procedure is not enough: both loading forms must be gone and a character
    // must exist.
    return State().procedure == scene.procedure && !HasForm("TransitionForm") &&
           !HasForm("LoadResBaseForm") && !Entities("CharacterDec").empty();
  };
  StepUntil(fmt::format("a dressed avatar in {}", scene.procedure), arrived, limit);
}

}  // namespace
}  // namespace corvane
