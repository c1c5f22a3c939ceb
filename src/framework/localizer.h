#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/user_data.h"
#include "engine/scene/component.h"
#include "framework/event_bus.h"

namespace corvane {

enum class Language {
  English,
  ChineseSimplified,
  ChineseTraditional,
  Arabic,
  Japanese,
  Spanish,
  Russian,
  PortugueseBrazil,
};

/// The member's name, as dictionaries and their files spell it.
std::string_view LanguageName(Language language);

/// The texts of one language, by key.
class StringStore {
 public:
  explicit StringStore(Language language = Language::English) : language_(language) {}

  Language GetLanguage() const { return language_; }
  /// False, and nothing changes, for a key that is empty or already here.
  bool Add(std::string_view key, std::string_view text);
  /// Null for an unknown key.
  const std::string* Find(std::string_view key) const;

 private:
  Language language_;
  std::map<std::string, std::string, std::less<>> texts_;
};

/// Knows the format of dictionary files.
class DictionaryParser {
 public:
  virtual ~DictionaryParser() = default;

  /// Adds the texts of the store's language. Throwing or returning false fails the load.
  virtual bool ParseData(StringStore& store, std::string_view text, const UserData& userData) = 0;

  /// Why the last `ParseData` returned false, for the failure event; empty when it did not say.
  std::string refusal;
};

struct DictionaryLoaded {
  std::string assetPath;
  UserData userData;
};

struct DictionaryLoadFailed {
  std::string assetPath;
  std::string errorMessage;  ///< Names the file.
  UserData userData;
};

/// The current language, and the dictionary that was loaded last.
class Localizer : public Component {
 public:
  explicit Localizer(const EventBus& events) : events_(events) {}

  /// Changing it loads nothing.
  Language language = Language::English;
  /// Set it before a dictionary is loaded.
  std::unique_ptr<DictionaryParser> parser;
  StringStore strings;

  /// Parses the file for the language that is current now. One of the two events follows after this
  /// call has returned; only a success replaces `strings`.
  void LoadDictionary(const std::string& assetPath, UserData userData = {});

  /// The key itself when the dictionary lacks it.
  std::string GetString(std::string_view key) const;

 private:
  const EventBus& events_;
};

}  // namespace corvane
