/*
 * Reads host messages into a flat list of text entries, looks values up by key and writes the list
 * back as JSON. Parsing tries a quick reader for plain string objects first and falls back to the
 * full JSON reader, which alone decides what is an error. Numbers stay text until a getter asks
 * for one, so a bad number throws at that call and not while parsing.
 */
#include "shell/link/host_message.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/plain_json.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

template <class Number>
Number Checked(std::optional<Number> number, std::string_view key, std::string_view text) {
  if (!number) Fail("Host message: \"{}\" is '{}', not the number it needs", key, Excerpt(text));
  return *number;
}

/// Reads the usual form of a message, an object of ASCII strings with distinct keys, without
/// building a document: face frames come 60 a second. None for any other text, which the JSON
/// reader then takes, so that both read every text alike.
std::optional<std::vector<HostMessage::Entry>> ReadPlainEntries(std::string_view json) {
  PlainJsonCursor cursor(json);
  if (!cursor.Accept('{')) return std::nullopt;
  std::vector<HostMessage::Entry> entries;
  entries.reserve(8);
  while (!cursor.Accept('}')) {
    // The comma is required only between entries. After a trailing one, as in {"a":"1",}, no key
    // can be read, so the text goes to the JSON reader.
    if (!entries.empty() && !cursor.Accept(',')) return std::nullopt;
    std::optional<std::string> key = cursor.EscapedString();
    if (!key || !cursor.Accept(':')) return std::nullopt;
    std::optional<std::string> value = cursor.EscapedString();
    // A repeated key is left to the JSON reader, so that its rule for duplicates holds here too.
    if (!value || std::ranges::find(entries, *key, &HostMessage::Entry::first) != entries.end())
      return std::nullopt;
    entries.emplace_back(std::move(*key), std::move(*value));
  }
  // Text after the closing brace also rules out the quick form.
  if (!cursor.AtEnd()) return std::nullopt;
  return entries;
}

}  // namespace

std::optional<HostMessage> HostMessage::Parse(std::string_view json) {
  if (auto entries = ReadPlainEntries(json)) {
    HostMessage message;
    message.entries_ = std::move(*entries);
    return message;
  }
  Json parsed = ParseJson(json);
  if (parsed.is_null()) return std::nullopt;
  if (!parsed.is_object()) Fail("not a JSON object");
  HostMessage message;
  message.entries_.reserve(parsed.size() + 1);  // One more for the transaction id.
  // The reference is mutable so that string values can be moved out of the document, which is
  // discarded afterwards.
  for (auto& [key, value] : parsed.get_ref<Json::object_t&>()) {
    if (value.is_structured()) Fail("\"{}\" is not a plain value", Excerpt(key));
    if (value.is_null()) continue;
    message.entries_.emplace_back(
        key, value.is_string() ? std::move(value.get_ref<std::string&>()) : JsonToText(value));
  }
  return message;
}

std::string HostMessage::ToJson() const {
  Json object = Json::object();
  for (const auto& [key, value] : entries_) object[key] = value;
  return WriteJson(object);
}

void HostMessage::Set(std::string_view key, std::string value) {
  // The old entry goes before the new one is appended, so `key` must not be a view into this
  // message's own entries.
  std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
  entries_.emplace_back(key, std::move(value));
}

// The pointer leads into the entry list and holds only until the message is changed or destroyed.
const std::string* HostMessage::Find(std::string_view key) const {
  const auto entry = std::ranges::find(entries_, key, &Entry::first);
  return entry == entries_.end() ? nullptr : &entry->second;
}

std::optional<std::string> HostMessage::FindText(std::string_view key) const {
  const std::string* text = Find(key);
  return text ? std::optional(*text) : std::nullopt;
}

const std::string& HostMessage::Text(std::string_view key) const {
  const std::string* text = Find(key);
  if (!text) Fail("Host message: \"{}\" is missing", key);
  return *text;
}

int HostMessage::Int(std::string_view key) const {
  const std::string& text = Text(key);
  return Checked(TryParseInt(text), key, text);
}

// Only an absent key gives none; a value that is present but no number still throws, through
// `Int`.
std::optional<int> HostMessage::FindInt(std::string_view key) const {
  return Find(key) ? std::optional(Int(key)) : std::nullopt;
}

std::optional<float> HostMessage::FindFloat(std::string_view key) const {
  const std::string* text = Find(key);
  return text ? std::optional(Checked(TryParseFloat(*text), key, *text)) : std::nullopt;
}

}  // namespace corvane
