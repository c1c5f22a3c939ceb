/*
 * Fills a string store from an XML text, using only the dictionaries in the store's language.
 * `ParseData` turns any `Error` from the parser or the checks into a false result and keeps its
 * message in `refusal`.
 */
#include "data/xml_localization_helper.h"

#include <pugixml.hpp>

#include "data/strict_xml.h"
#include "engine/core/error.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

std::string_view Attribute(const pugi::xml_node& element, const char* name) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) Fail("the {} at byte {} has no {}", element.name(), element.offset_debug(), name);
  return attribute.value();
}

void AddStrings(StringStore& store, std::string_view text) {
  pugi::xml_document document;
  LoadStrictXml(document, text);
  const pugi::xml_node root = document.document_element();
  // pugixml gives a null node an empty name, so a document without a root element is refused here.
  if (root.name() != std::string_view("Dictionaries")) Fail("its root is not Dictionaries");

  for (const pugi::xml_node& dictionary : root.children("Dictionary")) {
    // The attribute is required of every dictionary reached, including those in other languages.
    if (Attribute(dictionary, "Language") != LanguageName(store.GetLanguage())) continue;
    for (const pugi::xml_node& entry : dictionary.children("String")) {
      const std::string_view key = Attribute(entry, "Key");
      if (!store.Add(key, Attribute(entry, "Value"))) {
        Fail("the key '{}' is empty or repeated", Excerpt(key));
      }
    }
  }
}

}  // namespace

bool XmlLocalizationHelper::ParseData(StringStore& store, std::string_view text,
                                      const UserData& /*userData*/) {
  // Strings go into the store one by one, so those added before an error remain there when this
  // returns false.
  try {
    AddStrings(store, text);
    return true;
  } catch (const Error& error) {
    refusal = error.what();
    return false;
  }
}

}  // namespace corvane
