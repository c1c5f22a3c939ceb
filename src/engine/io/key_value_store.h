#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace corvane {

/// Named values that outlast the run. Reads and writes work on memory; `Save` stores the changes
/// in one transaction. Nothing here fails its caller: when the file cannot be read or written, a
/// warning says so and the values live on in memory.
class KeyValueStore {
 public:
  /// Reads `file` when it exists. A damaged file is set aside under the extension ".damaged".
  /// With an empty path nothing is ever stored.
  explicit KeyValueStore(std::filesystem::path file);
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  ~KeyValueStore() { Save(); }

  bool Has(std::string_view key) const { return values_.contains(key); }
  std::optional<std::string> Find(std::string_view key) const;

  /// Each gives `fallback` for a key that is absent or holds another kind of value.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
  void Remove(std::string_view key);

  /// False when the changes could not be stored. The file then keeps its old values, and the next
  /// call tries again.
  bool Save();

 private:
  void Load();

  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string> changed_;
};

}  // namespace corvane
