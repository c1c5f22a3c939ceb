#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace corvane::bake {

/// Writes files into the pack, making only those whose recipe changed since the last bake.
/// A ledger outside the pack remembers what each file was made from and what it held.
class PackWriter {
 public:
  PackWriter(std::filesystem::path pack, std::filesystem::path ledger);

  /// Stores `make()` as `path` (relative to the pack), unless that file is still what the same
  /// `recipe` gave last time. Throws when two sources claim one path.
  void Make(const std::string& path, std::string_view recipe,
            const std::function<std::string()>& make);

  /// Stores `bytes` as `path`, leaving an equal file untouched.
  void Write(const std::string& path, const std::string& bytes);

  /// Removes the files of the last bake that this one did not make, and saves the ledger.
  void Finish() const;

 private:
  std::filesystem::path pack_;
  std::filesystem::path ledger_;
  std::map<std::string, std::string> previous_;
  std::map<std::string, std::string> current_;
};

}  // namespace corvane::bake
