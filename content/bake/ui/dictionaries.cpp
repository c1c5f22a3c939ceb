/*
 * Merges the JSON text sources into one table and writes that table out once per language as XML.
 * Merge has Check vet each key before it enters the table, so ToXml can rely on a text in all
 * eight languages. A single bad entry stops the whole run with an exception.
 */
#include "dictionaries.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace corvane::bake {
namespace {

struct Language {
  const char* code;
  const char* name;
};

constexpr std::array<Language, 8> kLanguages{{{"en", "English"},
                                              {"zh-Hans", "ChineseSimplified"},
                                              {"zh-Hant", "ChineseTraditional"},
                                              {"ar", "Arabic"},
                                              {"ja", "Japanese"},
                                              {"es", "Spanish"},
                                              {"ru", "Russian"},
                                              {"pt", "PortugueseBrazil"}}};

/// Language code to translation.
using Translations = std::map<std::string, std::string>;

void Check(const std::string& key, Translations& texts) {
  for (const Language& language : kLanguages) {
    // operator[] adds an empty text for a missing language, so missing and empty are caught by the
    // same test.
    const std::string& text = texts[language.code];
    if (text.empty()) {
      throw std::runtime_error(fmt::format("\"{}\" has no \"{}\" text", key, language.code));
    }
    // Only the number of opening braces is compared. English comes first in kLanguages, so its
    // text is known to be there before the others are held against it.
    if (std::ranges::count(text, '{') != std::ranges::count(texts["en"], '{')) {
      throw std::runtime_error(fmt::format("\"{}\" has other placeholders in \"{}\" than in \"en\"",
                                           key, language.code));
    }
  }
}

std::map<std::string, Translations> Merge(const std::map<std::string, std::string>& sources) {
  std::map<std::string, Translations> all;
  for (const auto& [file, json] : sources) {
    try {
      for (auto [key, texts] : nlohmann::json::parse(json).get<decltype(all)>()) {
        Check(key, texts);
        // emplace leaves an existing key alone and returns false, which shows that an earlier file
        // has it.
        if (!all.emplace(key, texts).second) {
          throw std::runtime_error(fmt::format("\"{}\" is also in another file", key));
        }
      }
    } catch (const std::exception& error) {
      // Puts the file before the message, as in: menu.json: "ok" has no "ar" text.
      throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
  }
  return all;
}

std::string ToXml(const std::map<std::string, Translations>& all, const Language& language) {
  pugi::xml_document document;
  pugi::xml_node dictionary = document.append_child("Dictionaries").append_child("Dictionary");
  dictionary.append_attribute("Language") = language.name;
  // The map is sorted by key, so the order of entries does not depend on which file they came
  // from.
  for (const auto& [key, texts] : all) {
    pugi::xml_node entry = dictionary.append_child("String");
    entry.append_attribute("Key") = key.c_str();
    entry.append_attribute("Value") = texts.at(language.code).c_str();
  }
  std::ostringstream xml;
  document.save(xml, "  ");
  return xml.str();
}

}  // namespace

std::map<std::string, std::string> MakeDictionaries(
    const std::map<std::string, std::string>& sources) {
  const auto all = Merge(sources);
  std::map<std::string, std::string> dictionaries;
  for (const Language& language : kLanguages) dictionaries[language.name] = ToXml(all, language);
  return dictionaries;
}

}  // namespace corvane::bake
