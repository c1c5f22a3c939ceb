/*
 * Keeps a pack up to date by comparing stamps with those of the last bake. The constructor loads
 * the old ledger, Make and Write record each file in a new one, and Finish deletes what was not
 * claimed and saves. Finish must be called last and once all files are made.
 */
#include "pack_writer.h"

#include <fmt/format.h>

#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "bake/kit/files.h"

namespace corvane::bake {
namespace fs = std::filesystem;
namespace {

std::string Stamp(std::string_view recipe, std::string_view bytes) {
  const std::hash<std::string_view> hash;
  return fmt::format("{:x}:{:x}", hash(recipe), hash(bytes));
}

}  // namespace

PackWriter::PackWriter(fs::path pack, fs::path ledger)
    : pack_(std::move(pack)), ledger_(std::move(ledger)) {
  // A ledger that does not exist reads as empty, so everything is made.
  std::ifstream in(ledger_);
  for (std::string path, stamp; in >> std::quoted(path) >> stamp;) previous_[path] = stamp;
}

void PackWriter::Make(const std::string& path, std::string_view recipe,
                      const std::function<std::string()>& make) {
  if (current_.contains(path)) throw std::runtime_error(fmt::format("two sources make {}", path));
  const fs::path file = pack_ / path;
  const auto last = previous_.find(path);
  // The stored file is hashed too, so one that was edited or damaged since is made again even if
  // its recipe is the same.
  if (last != previous_.end() && fs::exists(file) &&
      last->second == Stamp(recipe, ReadWholeFile(file))) {
    current_.insert(*last);
    return;
  }
  const std::string bytes = make();
  WriteWholeFile(file, bytes);
  current_[path] = Stamp(recipe, bytes);
}

void PackWriter::Write(const std::string& path, const std::string& bytes) {
  Make(path, bytes, [&] { return bytes; });
}

void PackWriter::Finish() const {
  for (const auto& [path, stamp] : previous_) {
    if (!current_.contains(path)) fs::remove(pack_ / path);
  }
  std::ostringstream ledger;
  for (const auto& [path, stamp] : current_) ledger << std::quoted(path) << ' ' << stamp << '\n';
  WriteWholeFile(ledger_, ledger.str());
}

}  // namespace corvane::bake
