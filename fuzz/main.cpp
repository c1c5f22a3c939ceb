// corvane-fuzz TARGET                runs the target's seeds
// corvane-fuzz TARGET FILE           runs one input
// corvane-fuzz TARGET FILE SECONDS   searches; when it dies, FILE holds the input that did it

#include <unistd.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <fstream>
#include <random>

#include "coverage.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "mutator.h"
#include "targets.h"

namespace corvane::fuzz {
namespace {

constexpr unsigned kHangSeconds = 30;

/// Present when the sanitizers are linked in.
extern "C" [[gnu::weak]] void __sanitizer_print_stack_trace();

/// Ends the search as a crash would, but first tells that it was a hang, and where.
void ReportHang(int signal) {
  constexpr std::string_view kReport = "The input ran for more than 30 seconds, in:\n";
  static_assert(kHangSeconds == 30);
  [[maybe_unused]] const auto written = write(STDERR_FILENO, kReport.data(), kReport.size());
  if (__sanitizer_print_stack_trace) __sanitizer_print_stack_trace();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// Tells whether the target accepted the input.
bool Accepts(const Target& target, const std::string& input) {
  try {
    target.run(input);
    return true;
  } catch (const Error&) {
    return false;
  }
}

/// Mutates inputs, and keeps those that take a new branch, or an old one markedly more often.
class Search {
 public:
  Search(const Target& target, std::string file) : target_(target), file_(std::move(file)) {
    edgeCounters = counters_.data();
    std::signal(SIGALRM, ReportHang);
  }
  ~Search() { edgeCounters = nullptr; }

  void Run(std::chrono::seconds length) {
    for (const std::string& seed : target_.seeds) Try(seed);
    const auto end = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < end) {
      std::string input =
          mutator_.OneOf(corpus_.empty() || mutator_.OneIn(3) ? target_.seeds : corpus_);
      do {
        input = mutator_.Mutate(std::move(input));
      } while (mutator_.OneIn(2));
      Try(input);
    }
    fmt::print("{} inputs, {} accepted, {} kept, {} branches\n", tried_, accepted_, corpus_.size(),
               kEdgeCount - static_cast<size_t>(std::ranges::count(seen_, 0)));
  }

 private:
  void Try(const std::string& input) {
    std::ofstream(file_, std::ios::binary) << input;
    alarm(kHangSeconds);
    ++tried_;
    accepted_ += Accepts(target_, input);
    alarm(0);
    if (TakeNews()) corpus_.push_back(input);
  }

  [[gnu::no_sanitize("address", "undefined")]] bool TakeNews() {
    uint8_t *counters = counters_.data(), *seen = seen_.data(), news = 0;
    for (size_t edge = 0; edge < kEdgeCount; ++edge) {
      if (counters[edge] == 0) continue;
      const uint8_t magnitude = std::bit_floor(counters[edge]);
      news |= magnitude & ~seen[edge];
      seen[edge] |= magnitude;
      counters[edge] = 0;
    }
    return news != 0;
  }

  const Target& target_;
  std::string file_;
  Mutator mutator_{std::random_device()()};
  std::vector<std::string> corpus_;
  std::vector<uint8_t> counters_ = std::vector<uint8_t>(kEdgeCount), seen_ = counters_;
  size_t tried_ = 0, accepted_ = 0;
};

int Main(std::span<char*> arguments) {
  const auto targets = Targets();
  if (arguments.empty() || !targets.contains(arguments[0])) {
    fmt::print(stderr, "usage: corvane-fuzz TARGET [FILE [SECONDS]]\n");
    return 2;
  }
  const Target target = targets.at(arguments[0])();
  if (arguments.size() == 1) {
    // A target that refuses all its seeds no longer reaches what it is meant to.
    const auto accepted = [&](const std::string& seed) { return Accepts(target, seed); };
    return std::ranges::count_if(target.seeds, accepted) > 0 ? 0 : 1;
  }
  if (arguments.size() == 2) {
    fmt::print("{}\n", Accepts(target, std::string(AsText(ReadFile(arguments[1])))) ? "accepted"
                                                                                    : "refused");
  } else {
    Search(target, arguments[1]).Run(std::chrono::seconds(ParseInt(arguments[2])));
  }
  return 0;
}

}  // namespace
}  // namespace corvane::fuzz

int main(int count, char** arguments) {
  return corvane::fuzz::Main({arguments + 1, arguments + count});
}
