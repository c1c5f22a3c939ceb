/*
 * Loads a dictionary file into a fresh store and answers lookups from the store that was loaded
 * last. When the file's content arrives, the parser fills the store, which then replaces
 * `strings`, and the fonts switch to the same language. Success and failure each end in an event
 * on the bus.
 */
#include "framework/localizer.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "engine/canvas/fonts.h"
#include "engine/core/error.h"
#include "engine/core/services.h"
#include "framework/data_loading.h"

namespace corvane {
namespace {

/// Han characters take different shapes in these languages.
const char* FontLanguage(Language language) {
  if (language == Language::Japanese) return "ja";
  // All other languages get the simplified shapes, English and Arabic included.
  return language == Language::ChineseTraditional ? "zh-Hant" : "zh-Hans";
}

}  // namespace

std::string_view LanguageName(Language language) {
  // In the order of `Language`, whose value is the index: Japanese is 4, the fifth name. `at`
  // throws for a value past the end.
  constexpr std::array kNames = {"English", "ChineseSimplified", "ChineseTraditional",
                                 "Arabic",  "Japanese",          "Spanish",
                                 "Russian", "PortugueseBrazil"};
  return kNames.at(static_cast<std::size_t>(language));
}

bool StringStore::Add(std::string_view key, std::string_view text) {
  return !key.empty() && texts_.emplace(key, text).second;
}

const std::string* StringStore::Find(std::string_view key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() ? nullptr : &found->second;
}

void Localizer::LoadDictionary(const std::string& assetPath, UserData userData) {
  // `chosen` is copied now, so changing `language` during the load affects neither the store nor
  // the fonts.
  const auto parse = [this, userData, chosen = language](ByteSpan content) {
    if (!parser) Fail("there is no dictionary parser");
    StringStore store(chosen);
    parser->refusal.clear();
    if (!parser->ParseData(store, AsText(content), userData)) {
      Fail("it is not a valid dictionary{}", parser->refusal.empty() ? "" : ": " + parser->refusal);
    }
    // Reached only when parsing succeeded, so a refused file leaves the old texts and fonts in
    // place.
    strings = std::move(store);
    Service<Fonts>().SetLanguage(FontLanguage(chosen));
  };
  LoadAndParse(*this, assetPath, parse, [=, this](const std::optional<std::string>& error) {
    if (error) return events_.Fire(DictionaryLoadFailed{assetPath, *error, userData});
    events_.Fire(DictionaryLoaded{assetPath, userData});
  });
}

std::string Localizer::GetString(std::string_view key) const {
  const std::string* text = strings.Find(key);
  return text ? *text : std::string(key);
}

}  // namespace corvane
