/*
 * Draws quick looks at a baked pack from shots described on the command line. Take reads each shot
 * into sitters and one view, using SetValue for "key=value" words and FindItem for item names, and
 * has the studio draw them. The pictures share one size, so they can be tiled four to a row into a
 * single PNG.
 */
#include <fmt/format.h>

#include <exception>
#include <map>

#include "bake/models/plan.h"
#include "bake/pictures/studio.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/gfx/png.h"
#include "engine/io/files.h"

namespace corvane::bake {
namespace {

constexpr const char* kUsage = R"(usage: preview PACK PICTURE.png SHOT...
A shot is "female" or "male", followed by any of these, joined by commas:
  part of an item's asset name, such as top_2_1 or hats_01;  bare (no clothes)
  full, upper, lower, head or feet;  y=1.2 height=0.5 around=30 above=10
  action=3 time=1.5;  shape=A18;  skin=764830
Shots joined by "+" share a picture, whose view is the last one's; x=0.3 and yaw=150 place them.
)";

// Returns the first match in catalogue order, so a short part such as "top_2" may stand for
// several items. Throws when nothing matches.
const Decoration& FindItem(const Studio& studio, Gender gender, std::string_view part) {
  for (const Decoration& item : studio.Catalogue()) {
    if (item.gender == gender && Contains(item.assetName, part)) return item;
  }
  Fail("no item is named like \"{}\"", part);
}

void SetValue(std::string_view key, std::string_view value, Sitter& sitter, View& view) {
  // The pointers lead into this call's sitter and view, so one lookup both checks the key and
  // finds where to store the number.
  const std::map<std::string_view, float*> numbers = {
      {"y", &view.centre.y},  {"height", &view.height}, {"around", &view.around},
      {"above", &view.above}, {"time", &sitter.time},   {"x", &sitter.position.x},
      {"yaw", &sitter.yaw}};
  if (key == "shape") {
    sitter.shapes.emplace_back(value);
  } else if (key == "skin") {
    sitter.skin = TryParseHtmlColor(fmt::format("#{}", value));
  } else if (key == "action" && TryParseInt(value)) {
    sitter.action = *TryParseInt(value);
  } else if (numbers.contains(key) && TryParseFloat(value)) {
    *numbers.at(key) = *TryParseFloat(value);
  } else {
    Fail("cannot set {} to \"{}\"", key, value);
  }
}

Image Take(Studio& studio, std::string_view shots) {
  const std::map<std::string_view, View> views = {{"full", {}},
                                                  {"upper", {{0, 1.25f, 0}, 1.1f}},
                                                  {"lower", {{0, 0.52f, 0}, 1.15f}},
                                                  {"head", {{0, 1.48f, 0}, 0.75f}},
                                                  {"feet", {{0, 0.12f, 0}, 0.55f, 30, 15}}};
  // The view is outside the loop because the whole picture has one, while each shot gets a new
  // sitter.
  View view;
  std::vector<Sitter> sitters;
  for (const std::string_view shot : Split(shots, '+')) {
    Sitter& sitter = sitters.emplace_back();
    // Words take effect from left to right. The gender must come before item names, which are
    // searched for within it, and "y=1.2" must follow "head", which replaces the whole view.
    for (const std::string_view word : Split(shot, ',')) {
      if (const auto pair = Split(word, '='); pair.size() == 2) {
        SetValue(pair[0], pair[1], sitter, view);
      } else if (word == "female" || word == "male") {
        sitter.gender = word == "male" ? Gender::Male : Gender::Female;
      } else if (word == "bare") {
        // This filter also applies to items named in the shot, so "bare" hides a hat even when one
        // is asked for.
        sitter.only = {Slot::Body, Slot::Hair, Slot::Eyebrow};
      } else if (views.contains(word)) {
        view = views.at(word);
      } else {
        sitter.items.push_back(FindItem(studio, sitter.gender, word));
      }
    }
  }
  return studio.Shoot(sitters, view, 480, 720, kStudioGrey);
}

}  // namespace
}  // namespace corvane::bake

int main(int argc, char** argv) try {
  using namespace corvane;
  if (argc < 4) {
    fmt::print(stderr, "{}", bake::kUsage);
    return 2;
  }
  bake::Studio studio(argv[1], bake::PlanModels().decorations);
  std::vector<Image> pictures;
  for (int i = 3; i < argc; ++i) pictures.push_back(bake::Take(studio, argv[i]));
  WriteFileAtomically(std::filesystem::absolute(argv[2]), EncodePng(bake::Tiled(pictures, 4)));
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
