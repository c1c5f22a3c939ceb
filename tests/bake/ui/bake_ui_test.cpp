/*
 * Checks three baking steps on tiny inputs: dictionary XML made from JSON texts, theme values put
 * into JSON, and SVG text posed at a moment. Faults must surface as exceptions whose message names
 * the offending part.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ui/dictionaries.h"
#include "ui/svg_pictures.h"
#include "ui/theme.h"

namespace corvane::bake {
namespace {

using testing::HasSubstr;

auto ThrowsNaming(const char* part) {
  return testing::ThrowsMessage<std::exception>(HasSubstr(part));
}

std::string Source(const nlohmann::json& changes = nlohmann::json::object()) {
  nlohmann::json texts;
  for (const char* code : {"en", "zh-Hans", "zh-Hant", "ar", "ja", "es", "ru", "pt"})
    texts[code] = "<{0}>";
  // A merge patch deletes a key whose new value is null, so passing null for "ja" leaves that
  // language out instead of storing a null.
  texts.merge_patch(changes);
  return nlohmann::json{{"Key", texts}}.dump();
}

TEST(Dictionaries, EveryKeyNeedsEightMatchingTextsAndOccursOnce) {
  EXPECT_THAT(MakeDictionaries({{"a", Source()}}).at("Russian"),
              HasSubstr(R"(Key="Key" Value="&lt;{0})"));
  const auto baking = [](std::map<std::string, std::string> sources) {
    return [=] { MakeDictionaries(sources); };
  };
  EXPECT_THAT(baking({{"a", Source({{"ja", nullptr}})}}), ThrowsNaming(R"(a: "Key" has no "ja")"));
  EXPECT_THAT(baking({{"a", Source({{"es", "none"}})}}), ThrowsNaming(R"(placeholders in "es")"));
  EXPECT_THAT(baking({{"a", Source()}, {"b", Source()}}), ThrowsNaming(R"(b: "Key" is also)"));
}

TEST(Theme, ReplacesWholeTextsAndNamesAnUnknownOne) {
  const nlohmann::json theme{{"gap", 24}, {"ink", "#fff"}};
  EXPECT_EQ(ApplyTheme(R"(["@gap", "@ink", "a@gap"])", theme), R"([24, "#fff", "a@gap"])");
  EXPECT_THAT([&] { ApplyTheme(R"(["@gaps"])", theme); }, ThrowsNaming("gaps"));
}

TEST(AnimatedSvg, TracksRunThroughTheirKeys) {
  // Time 0.25 is a quarter of the way from 0 to 360, which gives 90. With three keys it is halfway
  // through the first leg, 1 to 5, which gives 3.
  EXPECT_EQ(PoseSvg("<a x='{{0 360}}' y='{{1 5 1}}'/>", 0.25), "<a x='90.000' y='3.000'/>");
  EXPECT_THAT([] { PoseSvg("{{1 two}}", 0); }, ThrowsNaming("1 two"));
}

}  // namespace
}  // namespace corvane::bake
