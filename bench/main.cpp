// Tours the scenes at 540 x 960 and prints what they cost as a Markdown table; see scripts/bench.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/gfx/headless_context.h"
#include "host/face_performance.h"
#include "host/messages.h"
#include "session.h"

namespace corvane::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 120;
constexpr int kGift = 95100;  // Fireworks, the one with the most particles.
constexpr int kFirstExtraItem = 21000000;
constexpr int kManyItems = 5000;
constexpr int kFewItems = 50;
constexpr int kSaves = 150;

struct Results {
  double readyMs = 0, dressedMs = 0, peakMegabytes = 0;
  double megabytesPerSave = 0;
  Costs editorIdle, liveIdle, live, gift, fewItems, manyItems;
  int editorDraws = 0, liveDraws = 0;
  std::size_t tapFrames = 0;
  Costs taps;
};

/// The cost of a frame that draws an avatar's worth of triangles with no engine at all.
struct BareFrame {
  double ms = 0, megabytes = 0;
};

double Median(Costs costs, double Cost::*figure) {
  std::ranges::sort(costs, {}, figure);
  return costs[costs.size() / 2].*figure;
}

double Most(const Costs& costs, double Cost::*figure) {
  return std::ranges::max(costs, {}, figure).*figure;
}

void Append(Costs& to, const Costs& more) { to.insert(to.end(), more.begin(), more.end()); }

/// Tries on each top of the first row, none of which has been loaded before.
void TryOnTops(Session& session, Results& results) {
  std::vector<api::Snapshot::Widget> icons = session.State().widgets;
  std::erase_if(icons, [](const auto& widget) {
    return !Contains(widget.image.value_or(""), "female_top_");
  });
  std::ranges::sort(icons, {}, [](const auto& icon) { return std::pair(icon.y, icon.x); });
  for (std::size_t i = 0; i < 3; ++i) {
    const std::vector<int> before = session.VisibleEntities();
    const auto isNew = [&](int type) { return std::ranges::count(before, type) == 0; };
    session.Tap(icons.at(i));
    const Costs way = session.FramesUntil(
        "the top", [&] { return std::ranges::any_of(session.VisibleEntities(), isNew); });
    results.tapFrames = std::max(results.tapFrames, way.size());
    Append(results.taps, way);
    session.Frames(20);
  }
}

/// Kept whole, for a profiler to find by name.
[[gnu::noinline]] Costs TrackFace(Session& session) {
  Costs costs;
  for (int frame = 0; frame < kFrames; ++frame) {
    const Json face = devhost::PerformFace(frame * devhost::DevHost::kFrameSeconds);
    costs.push_back(session.Frame(devhost::FaceMessage(face).dump()));
  }
  return costs;
}

void Tour(const fs::path& content, Results& results) {
  Session session(content);
  const devhost::User woman = session.host.backend().store().FindUser("1001").value();
  const devhost::User man = session.host.backend().store().FindUser("1002").value();
  results.readyMs = session.Start();

  results.dressedMs = session.Enter(devhost::EditorMessage());
  results.editorIdle = session.Frames(kFrames);
  results.editorDraws = session.State().stats.drawCalls;
  TryOnTops(session, results);
  session.Tap("PinchButton");
  session.Frames(60);

  session.Enter(devhost::NightClubMessage());
  session.Enter(devhost::ShowMessage(man));

  session.Enter(devhost::LiveMessage());
  session.Frame(devhost::StartLiveMessage().dump());
  session.Frames(60);
  results.live = TrackFace(session);
  results.liveDraws = session.State().stats.drawCalls;
  results.liveIdle = session.Frames(kFrames);

  session.Enter(devhost::GiftSceneMessage(kGift, man, woman));
  results.gift = session.Frames(kFrames);
  results.peakMegabytes = PeakMegabytes();
}

/// Copies the pack into `folder`, with thousands more tops in its table.
void CopyPackWithManyItems(const fs::path& content, const fs::path& folder) {
  const fs::path table = "Assets/Game/UpdateOnLoad/DataTables/CharacterDec.txt";
  fs::copy(content, folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  std::ofstream rows(folder / table, std::ios::app);
  for (int id = kFirstExtraItem; id < kFirstExtraItem + kManyItems; ++id) {
    rows << fmt::format(
        "\t{}\t\tTrue\t0\t2\tFalse\t310003\ttop\t0\t\tfemale_top_top_1_1\t\tFalse\t2\n", id);
  }
}

/// Swipes the editor's grid up and down. Kept whole, for a profiler to find by name.
[[gnu::noinline]] Costs Scroll(Session& session) {
  constexpr int kSwipeFrames = 15;
  Costs costs;
  for (const float direction : {-1.f, -1.f, 1.f, 1.f}) {
    for (int frame = 0; frame < kSwipeFrames; ++frame) {
      const float along = static_cast<float>(frame) / kSwipeFrames - 0.5f;
      const devhost::Point finger{270, 800 + 260 * direction * along};
      session.host.Touch({&finger, 1});
      costs.push_back(session.Frame());
    }
    session.host.Touch({});
    costs.push_back(session.Frame());
  }
  return costs;
}

/// Opens the editor over the catalogue with `count` of the extra tops.
Costs ScrollCatalogue(Session& session, const std::vector<devhost::Item>& all, int count) {
  std::vector<devhost::Item>& items = session.host.backend().catalogue().items;
  items = all;
  std::erase_if(items, [&](const devhost::Item& item) {
    return item.id >= kFirstExtraItem + count && item.id < kFirstExtraItem + kManyItems;
  });
  session.Enter(devhost::EditorMessage());
  return Scroll(session);
}

/// The two sizes take turns, so that a change in the machine's load falls on both.
void ScrollCatalogues(const fs::path& content, Results& results) {
  const devhost::DataFolder pack({});
  CopyPackWithManyItems(content, pack.path());
  Session session(pack.path());
  session.Start();
  const std::vector<devhost::Item> all = session.host.backend().catalogue().items;
  for (const int count : {kFewItems, kManyItems, kManyItems, kFewItems}) {
    Append(count == kFewItems ? results.fewItems : results.manyItems,
           ScrollCatalogue(session, all, count));
  }
}

bool Toasts(Session& session) {
  return std::ranges::count(session.State().forms, "LoadingForm") > 0;
}

/// Taps Save in one visit of the editor as often as the toast over each save lets the next tap
/// through, and gives the megabytes that each save leaves resident. The frames are drawn as fast
/// as they can be, and are a slow phone's, 20 a second. The first save, which also readies the
/// preview's shaders, is not counted.
[[gnu::noinline]] double MemoryPerSave(const fs::path& content) {
  Session session(content);
  session.paced = false;
  session.frameSeconds = 1.0 / 20;
  int uploads = 0;
  session.host.onSent = [&, answer = session.host.onSent](const devhost::Sent& sent) {
    answer(sent);
    uploads += sent.api == "uploadImage";
  };
  session.Start();
  session.Enter(devhost::EditorMessage());
  const auto save = [&] {
    session.Tap("SaveButton");
    session.FramesUntil("the save's toast", [&] { return Toasts(session); });
    session.FramesUntil("the toast to go", [&] { return !Toasts(session); });
  };
  save();
  const double before = ResidentMegabytes();
  for (int i = 0; i < kSaves; ++i) save();
  const double after = ResidentMegabytes();
  if (uploads != kSaves + 1) Fail("{} of {} saves sent their picture", uploads, kSaves + 1);
  return (after - before) / kSaves;
}

void Row(std::string_view measure, double figure, int decimals, std::string_view unit,
         std::optional<double> target, std::string_view detail = {}) {
  fmt::print("| {} | {:.{}f}{}{} | {} |\n", measure, figure, decimals, unit, detail,
             target ? fmt::format("{:g}{}{}", *target, unit, figure > *target ? " (missed)" : "")
                    : "none without a bare frame");
}

void WholeFrameRow(std::string_view measure, const Costs& costs, std::optional<BareFrame> bare,
                   double times) {
  const double ms = Median(costs, &Cost::ms);
  if (!bare) return Row(measure, ms, 1, " ms", std::nullopt);
  Row(measure, ms / bare->ms, 2, " bare frames", times, fmt::format(" ({:.1f} ms)", ms));
}

/// A frame in which a countdown's text changes is not idle, but is owned up to.
void AllocationsRow(std::string_view measure, const Costs& costs) {
  const auto busy = std::ranges::count_if(costs, &Cost::allocations);
  const std::string exceptions = fmt::format(" (up to {} in {} of {} frames)",
                                             Most(costs, &Cost::allocations), busy, costs.size());
  Row(measure, Median(costs, &Cost::allocations), 0, "", 0, busy > 0 ? exceptions : "");
}

void Print(const Results& r, double libraryMegabytes, std::optional<BareFrame> bare) {
  const auto own = [](const Costs& costs) { return Median(costs, &Cost::ownMs); };
  const auto whole = [](const Costs& costs) { return Median(costs, &Cost::ms); };
  fmt::print("| measure | figure | target |\n|---|---|---|\n");
  WholeFrameRow("a whole frame: live, with a face frame in each", r.live, bare, 1.5);
  WholeFrameRow("a whole frame: editor, scrolling", r.fewItems, bare, 2);
  Row("own work in a frame: live", own(r.live), 2, " ms", 0.3);
  Row("own work in a frame: editor, scrolling", own(r.fewItems), 2, " ms", 0.5);
  Row("own work in a frame: gift", own(r.gift), 2, " ms", 0.8);
  AllocationsRow("allocations in an idle frame: editor", r.editorIdle);
  AllocationsRow("allocations in an idle frame: live", r.liveIdle);
  Row("draw calls: live", r.liveDraws, 0, "", 25);
  Row("draw calls: editor", r.editorDraws, 0, "", 60);
  Row("start to ready", r.readyMs, 0, " ms", 100);
  Row("change of scene to dressed avatar", r.dressedMs, 0, " ms", 400);
  Row("tap on an item to the picture with it", static_cast<double>(r.tapFrames), 0, " frames", 3);
  Row("the longest frame on the way", Most(r.taps, &Cost::ms) / whole(r.editorIdle), 2,
      " usual ones", 2);
  Row("a frame with 5,000 items against one with 50", whole(r.manyItems) / whole(r.fewItems), 2,
      " times", 1.1, fmt::format(" (own work: {:.2f})", own(r.manyItems) / own(r.fewItems)));
  Row("peak memory over a tour of the scenes", r.peakMegabytes, 0, " MB",
      bare ? std::optional(bare->megabytes + 120) : std::nullopt);
  Row(fmt::format("memory that each of {} saves in one visit keeps", kSaves), r.megabytesPerSave, 2,
      " MB", 0.15);
  Row("the stripped library", libraryMegabytes, 1, " MB", 5);
}

/// Signs a new user in from the login scene, pasting `code` at once, and gives the frames until the
/// first profile page shows. The paste is handed over between frames, on the frame's thread, so its
/// cost counts with the frame after it.
[[gnu::noinline]] Costs PasteCode(Session& session, const std::string& code) {
  session.host.backend().ExpireToken();  // The editor's first request leads to the login.
  session.Frame(devhost::EditorMessage().dump());
  session.FramesUntil("the login", [&] { return session.State().procedure == "ProcedureLogin"; });
  session.Frames(60);
  session.Tap("OnPhoneClick");
  session.Frames(30);
  session.host.Type("5550188");
  session.Tap("OnPhoneInputReadyClick");
  session.FramesUntil(
      "the code", [&] { return devhost::FindWidget(session.State(), "CodeField").has_value(); });
  session.Frames(30);
  session.Tap("PasswordField");
  session.Frame();
  session.host.Type("corvane123");
  session.Tap("CodeField");
  session.Frame();

  const Cost paste = Measure([&] { session.host.Type(code); });
  Cost first = session.Frame();
  first.ms += paste.ms;
  first.ownMs += paste.ownMs;
  first.allocations += paste.allocations;
  Costs costs{first};
  Append(costs, session.FramesUntil("the profile pages", [&] {
    return devhost::FindWidget(session.State(), "onSkipInviteCodeClick").has_value();
  }));
  return costs;
}

/// The live scene with a face frame in each frame, the editor's grid while it scrolls, a long
/// paste into the login's code field, or saves in the editor: alone, for a profiler to see one
/// kind of frame.
void RunOne(std::string_view scene, const fs::path& content) {
  const HeadlessContext context;
  Costs costs;
  if (scene == "paste") {
    constexpr int kDigits = 3000, kRetypes = 1500;
    std::string retyped = "1234";  // Each time a backspace and a digit: one sign-in all the same.
    for (int i = 0; i < kRetypes; ++i) retyped += fmt::format("\b{}", i % 10);
    fmt::print("| measure | figure |\n|---|---|\n");
    for (const auto& [code, what] :
         {std::pair(std::string(kDigits, '7'), fmt::format("{} digits", kDigits)),
          {retyped, fmt::format("1234, then {} backspaces each with a digit,", kRetypes)}}) {
      Session session(content);
      session.Start();
      costs = PasteCode(session, code);
      fmt::print("| a paste of {} into the code, with its frame | {:.1f} ms |\n", what,
                 costs.front().ms);
      fmt::print("| the longest frame from there to the next page | {:.1f} ms in {} frames |\n",
                 Most(costs, &Cost::ms), costs.size());
    }
    return;
  }
  if (scene == "saves") {
    fmt::print("| measure | figure |\n|---|---|\n");
    fmt::print("| memory that each of {} saves in one visit keeps | {:.3f} MB |\n", kSaves,
               MemoryPerSave(content));
    return;
  }
  if (scene == "live") {
    Session session(content);
    session.Start();
    session.Enter(devhost::LiveMessage());
    session.Frame(devhost::StartLiveMessage().dump());
    session.Frames(60);
    costs = TrackFace(session);
  } else if (scene == "scrolling") {
    const devhost::DataFolder pack({});
    CopyPackWithManyItems(content, pack.path());
    Session session(pack.path());
    session.Start();
    const std::vector<devhost::Item> all = session.host.backend().catalogue().items;
    costs = ScrollCatalogue(session, all, kFewItems);
  } else {
    Fail("no scene \"{}\" to measure alone: live, scrolling, paste or saves", scene);
  }
  fmt::print("| measure | figure |\n|---|---|\n");
  fmt::print("| a whole frame: {} | {:.2f} ms |\n", scene, Median(costs, &Cost::ms));
  fmt::print("| own work in a frame: {} | {:.3f} ms |\n", scene, Median(costs, &Cost::ownMs));
}

void Run(const std::vector<std::string>& arguments) {
  if (arguments.size() == 3 && arguments[0] == "--only") {
    return RunOne(arguments[1], fs::absolute(arguments[2]));
  }
  if (arguments.size() != 2 && arguments.size() != 4) {
    Fail(
        "usage: corvane-bench PACK STRIPPED_LIBRARY [BARE_FRAME_MS BARE_FRAME_MB]\n"
        "       corvane-bench --only live|scrolling|paste|saves PACK");
  }
  std::optional<BareFrame> bare;
  if (arguments.size() == 4) bare = {ParseFloat(arguments[2]), ParseFloat(arguments[3])};
  const fs::path content = fs::absolute(arguments[0]);
  const double libraryMegabytes = static_cast<double>(fs::file_size(arguments[1])) / (1 << 20);

  const HeadlessContext context;
  Results results;
  Tour(content, results);
  ScrollCatalogues(content, results);
  results.megabytesPerSave = MemoryPerSave(content);
  Print(results, libraryMegabytes, bare);
}

}  // namespace
}  // namespace corvane::bench

int main(int argc, char** argv) {
  try {
    corvane::bench::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "corvane-bench: {}\n", error.what());
    return 1;
  }
}
