#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

/// A message from or to the host: text keys with text values, in their order.
class HostMessage {
 public:
  using Entry = std::pair<std::string, std::string>;

  HostMessage(std::initializer_list<Entry> entries = {}) : entries_(entries) {}

  /// Reads a flat JSON object: a number becomes its decimal text, and a null counts as absent. None
  /// for the text "null"; anything else throws an `Error`.
  static std::optional<HostMessage> Parse(std::string_view json);
  std::string ToJson() const;

  /// Makes it the last entry, in place of any other with that key.
  void Set(std::string_view key, std::string value);

  /// Null when the key is absent.
  const std::string* Find(std::string_view key) const;
  std::optional<std::string> FindText(std::string_view key) const;

  // These throw an `Error` that names the key: for a value that is not the number asked for and,
  // but for the last two, for a key that is absent.
  const std::string& Text(std::string_view key) const;
  int Int(std::string_view key) const;
  std::optional<int> FindInt(std::string_view key) const;
  std::optional<float> FindFloat(std::string_view key) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace corvane
