/*
 * Checks a text in two passes around pugixml's own parse: first its bytes, then the finished tree,
 * node by node. Escapes are switched off in the parser, so the second pass sees each reference as
 * it was written, can refuse it, and only then puts the replaced value into the tree. The first
 * problem found ends the work through `Fail`, with the document left partly checked.
 */
#include "data/strict_xml.h"

#include <fmt/format.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

// Text beside the root stays as a node in fragment mode, so that it can be refused; references
// stay as written until they have been checked.
constexpr unsigned kParsing = (pugi::parse_default | pugi::parse_fragment) & ~pugi::parse_escapes;

// The gaps leave out the control characters except tab, line feed and carriage return, the
// surrogates U+D800 to U+DFFF, and U+FFFE and U+FFFF.
bool IsXmlCharacter(UChar32 c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// This also refuses a zero byte. The later checks read names and values as C strings, which such a
// byte would cut short.
void CheckCharacters(std::string_view text) {
  // `U8_NEXT` counts in `int32_t`, so the size must fit before the cast below.
  if (text.size() > std::numeric_limits<int32_t>::max()) Fail("it is larger than 2 GB");
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    // `U8_NEXT` moves `at` past the whole sequence, two bytes for "é", so the first byte is kept
    // for the message. It sets `c` to a negative value when the sequence is malformed.
    const int32_t start = at;
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    if (c < 0) Fail("byte {} is not UTF-8", start);
    if (!IsXmlCharacter(c)) Fail("byte {} holds U+{:04X}, which XML does not allow", start, c);
  }
}

/// What the reference `&name;` stands for, in UTF-8.
std::string Referenced(std::string_view name) {
  constexpr std::pair<std::string_view, std::string_view> kPredefined[] = {
      {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"apos", "'"}, {"quot", "\""}};
  for (const auto& [entity, character] : kPredefined) {
    if (name == entity) return std::string(character);
  }
  if (!name.starts_with('#')) Fail("the entity '&{};' is undefined", Excerpt(name));
  // "#x41" gives the digits "41" in base 16 and "#65" the digits "65" in base 10, both for "A". A
  // capital "#X41" counts as decimal and is refused at its "X".
  const bool hexadecimal = name.starts_with("#x");
  const std::string_view digits = name.substr(hexadecimal ? 2 : 1);
  UChar32 c = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), c, hexadecimal ? 16 : 10);
  // `from_chars` stops quietly at the first character that does not fit, so "12z" is caught by
  // comparing `end`. It accepts a minus sign, but a negative value is no XML character, and a
  // number too large for `c` sets `error`.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      !IsXmlCharacter(c)) {
    Fail("'&{};' is no character of XML", Excerpt(name));
  }
  uint8_t bytes[U8_MAX_LENGTH] = {};
  int32_t length = 0;
  // This macro checks nothing. The test above has already ruled out surrogates and values beyond
  // U+10FFFF, so four bytes are enough.
  U8_APPEND_UNSAFE(bytes, length, c);
  return {reinterpret_cast<const char*>(bytes), static_cast<size_t>(length)};
}

/// `raw` with its references replaced; `where` names it in an error.
std::string Unescaped(std::string_view raw, std::string_view where) {
  std::string text;
  // For "a&lt;b" the first round appends "a" and "<" and sets `at` to 5; the second finds no
  // ampersand and appends "b". Replaced text is not scanned again, so "&amp;lt;" becomes "&lt;"
  // and not "<".
  for (size_t at = 0;;) {
    const size_t ampersand = raw.find('&', at);
    text += raw.substr(at, ampersand - at);
    if (ampersand == raw.npos) return text;
    // Stopping at blanks, "&" and "<" as well keeps "a & b;" from being read as one long
    // reference.
    const size_t end = raw.find_first_of("; \t\r\n&<", ampersand + 1);
    if (end == raw.npos || raw[end] != ';') Fail("{} has a '&' that starts no reference", where);
    try {
      text += Referenced(raw.substr(ampersand + 1, end - ampersand - 1));
    } catch (const Error& error) {
      Fail("{}: {}", where, error.what());
    }
    at = end + 1;
  }
}

/// `names` is scratch space, kept from element to element.
void CheckElement(pugi::xml_node element, std::unordered_set<std::string_view>& names) {
  // A name may recur on another element, so the set starts empty for each. Its views point into
  // the document and stay good, as only values are changed here.
  names.clear();
  for (pugi::xml_attribute attribute : element.attributes()) {
    const auto where = [&] {
      return fmt::format("the attribute {} of the {} at byte {}", attribute.name(), element.name(),
                         element.offset_debug());
    };
    if (!names.insert(attribute.name()).second) Fail("{} is repeated", where());
    const std::string_view raw = attribute.value();
    // Tested on the raw value: once replaced, a permitted "&lt;" would look like a forbidden "<".
    if (Contains(raw, "<")) Fail("{} holds a '<'", where());
    if (Contains(raw, "&")) attribute.set_value(Unescaped(raw, where()).c_str());
  }
}

void CheckText(pugi::xml_node text) {
  const auto where = [&] { return fmt::format("the text at byte {}", text.offset_debug()); };
  // Blank text between top-level nodes does not get here, because pugixml drops it under these
  // options.
  if (text.parent().type() == pugi::node_document) Fail("{} is outside the root element", where());
  const std::string_view raw = text.value();
  // Also tested before replacement, so that "]]&gt;" passes.
  if (Contains(raw, "]]>")) Fail("{} holds ']]>'", where());
  if (Contains(raw, "&")) text.set_value(Unescaped(raw, where()).c_str());
}

/// The node after `node` in document order, without recursion: the depth is the text's to choose.
pugi::xml_node Next(pugi::xml_node node) {
  // Goes down first, then sideways, then up until an ancestor has a next sibling. In
  // `<a><b/>t</a>` the order is a, b, t; from t the climb runs past the document to a null node,
  // which ends the walk.
  if (node.first_child()) return node.first_child();
  while (node && !node.next_sibling()) node = node.parent();
  return node ? node.next_sibling() : node;
}

}  // namespace

void LoadStrictXml(pugi::xml_document& document, std::string_view text) {
  CheckCharacters(text);
  // `load_buffer` works on its own copy, so `text` need not outlive the call.
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), kParsing, pugi::encoding_utf8);
  if (!parsed) Fail("{} at byte {}", parsed.description(), parsed.offset);

  int roots = 0;
  std::unordered_set<std::string_view> names;
  for (pugi::xml_node node = document.first_child(); node; node = Next(node)) {
    if (node.type() == pugi::node_element) {
      if (node.parent() == document && ++roots > 1) {
        Fail("the {} at byte {} is a second root element", node.name(), node.offset_debug());
      }
      CheckElement(node, names);
    } else if (node.type() == pugi::node_pcdata) {
      CheckText(node);
    }
  }
}

}  // namespace corvane
