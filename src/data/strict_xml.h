#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace corvane {

/// Parses `text` into `document` and holds it to well-formed XML, which pugixml alone lets slip in
/// places: the text must be UTF-8 of characters that XML allows, with one root element and no text
/// beside it, no attribute twice on an element, no "<" in an attribute and no "]]>" in text, and
/// no reference but to the five predefined entities and to characters. The references are
/// replaced. Throws an `Error` that says what is wrong and at which byte.
void LoadStrictXml(pugi::xml_document& document, std::string_view text);

}  // namespace corvane
