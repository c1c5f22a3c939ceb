#pragma once

#include <map>
#include <string>

namespace corvane::bake {

/// Turns text sources (file name to JSON text: key, then language code, then translation) into one
/// XML dictionary per language (language name to file contents).
/// Throws, naming the file and the key, when a translation is missing, has other placeholders than
/// the English text, or when a key occurs twice.
std::map<std::string, std::string> MakeDictionaries(
    const std::map<std::string, std::string>& sources);

}  // namespace corvane::bake
