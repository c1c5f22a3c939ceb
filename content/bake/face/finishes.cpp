/*
 * Holds the colour cards as palettes and builds the material settings that use them. ColorTable
 * and Colored both read Palettes(), so the card marked as default in the table is also the colour
 * baked into a finish. A finish is put together in steps: Lit gives the lighting numbers, Blended
 * adds alpha blending and Colored adds the colour. Nothing is cached, and the palettes are built
 * anew on each call.
 */
#include "bake/face/finishes.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "bake/face/face.h"

namespace corvane::bake {
namespace {

struct Card {
  const char* title;
  const char* color;
};

// Slot and sub-slot together are the key that Colored searches by. The pair must occur once: a
// second palette with it would add rows to the table, but no finish would take its default.
struct Palette {
  Slot slot;
  SubSlot subSlot;
  /// Indices into `cards`.
  size_t femaleDefault, maleDefault;
  std::vector<Card> cards;

  size_t DefaultFor(Gender gender) const {
    return gender == Gender::Female ? femaleDefault : maleDefault;
  }
};

// clang-format off
std::vector<Palette> Palettes() {
  const std::vector<Card> hair{
      {"Black", "2B2529"}, {"Espresso", "573828"}, {"Chestnut", "824A33"}, {"Caramel", "B07A4C"},
      {"Blond", "F4CA86"}, {"Copper", "C85C30"}, {"Wine", "862F42"}, {"Silver", "D6D8E2"},
      {"Rose", "F4A0BA"}, {"Lavender", "A890E0"}, {"Ocean", "4470BE"}, {"Mint", "72CDB6"}};
  // Copying keeps the card numbers and names of hair and brows in step. Espresso, Chestnut and
  // Blond are then darkened by index, so reordering the hair cards means changing these indices
  // too.
  std::vector<Card> brows = hair;
  brows[1].color = "3A261E";
  brows[2].color = "502C20";
  brows[4].color = "B88E58";
  // Ears have no cards: they share the skin's material, which a default of theirs would repaint.
  return {
      {Slot::Face, SubSlot::None, 2, 3,
       {{"Porcelain", "FDE4D4"}, {"Ivory", "FCDCC4"}, {"Peach", "FBD3BA"}, {"Sand", "F6C8A9"},
        {"Honey", "E5AE86"}, {"Amber", "D19668"}, {"Bronze", "B57A50"}, {"Cinnamon", "96603E"},
        {"Cocoa", "764830"}, {"Ebony", "5E3C2C"}}},
      {Slot::Hair, SubSlot::None, 2, 1, hair},
      {Slot::Eyebrow, SubSlot::None, 2, 1, brows},
      {Slot::Eye, SubSlot::None, 1, 0,
       {{"Brown", "BA7246"}, {"Amber", "D2824A"}, {"Dark", "64463C"}, {"Hazel", "A89A4C"},
        {"Green", "5CB474"}, {"Blue", "5CA4EC"}, {"Grey", "9CACBC"}, {"Violet", "A67CE4"}}},
      {Slot::Mouth, SubSlot::None, 1, 0,
       {{"Nude", "C86A5E"}, {"Rose", "E4666E"}, {"Coral", "FA7A5E"}, {"Pink", "F673A0"},
        {"Cherry", "D42E42"}, {"Berry", "A43460"}, {"Mocha", "9A564A"}, {"Plum", "64303E"}}},
      {Slot::Makeup, SubSlot::EyeMakeup, 0, 1,
       {{"Rose", "D9657E"}, {"Bronze", "9A5C38"}, {"Gold", "EEB64E"}, {"Lilac", "A274DC"},
        {"Teal", "2EA8AC"}, {"Charcoal", "3A3440"}}},
      {Slot::Makeup, SubSlot::Blush, 0, 1,
       {{"Pink", "FA7C8E"}, {"Peach", "F58A68"}, {"Cherry", "E64C5C"}, {"Orchid", "D878C0"},
        {"Tan", "B86A48"}, {"Brick", "A23E38"}}},
      {Slot::Makeup, SubSlot::Lenses, 0, 0,
       {{"Sky", "64B8FA"}, {"Jade", "54D6A0"}, {"Violet", "B486FA"}, {"Gold", "FAC048"},
        {"Ruby", "F4566A"}, {"Ice", "CCDCEA"}}}};
}
// clang-format on

Json Lit(float gloss, float specular, float rim, float warmth) {
  return {{"shader", "lit"},
          {"gloss", gloss},
          {"specular", specular},
          {"rim", rim},
          {"warmth", warmth}};
}

Json Colored(Json finish, Gender gender, Slot slot, SubSlot subSlot = SubSlot::None) {
  const std::vector<Palette> palettes = Palettes();
  // The pair must have a palette, since the result is dereferenced at once. The reference points
  // into the local vector, which has to outlive it.
  const Palette& palette = *std::ranges::find_if(
      palettes, [&](const Palette& each) { return each.slot == slot && each.subSlot == subSlot; });
  // Cards hold the digits without the '#'. A female face has default 2, Peach, and gets "#FBD3BA".
  finish["color"] = fmt::format("#{}", palette.cards[palette.DefaultFor(gender)].color);
  return finish;
}

Json Flesh() { return Lit(0.42f, 0.13f, 0.3f, 0.85f); }
Json Iris() { return Lit(0.62f, 0.1f, 0, 0); }

Json Blended(Json finish) {
  finish["blend"] = "alpha";
  return finish;
}

}  // namespace

std::string ColorTable() {
  std::vector<std::vector<std::string>> rows;
  for (const Gender gender : kGenders) {
    for (const Palette& palette : Palettes()) {
      for (size_t i = 0; i < palette.cards.size(); ++i) {
        const auto number = [](auto value) { return std::to_string(static_cast<int>(value)); };
        // A card's id is that of the slot's item of the same number, with a 2 for the third digit.
        const int id =
            DecorationId(gender, palette.slot, static_cast<int>(i) + 1, palette.subSlot) + 100'000;
        // The values follow the order of the headings passed to TableText. Default is decided by
        // index, so one card per palette and gender is True, such as Espresso for male hair.
        rows.push_back({number(id), palette.cards[i].title, palette.cards[i].color,
                        i == palette.DefaultFor(gender) ? "True" : "False", number(gender),
                        number(palette.slot), number(palette.subSlot)});
      }
    }
  }
  return TableText({"Id", "Comment", "Color", "Default", "Gender", "FaceType", "SubFaceType"},
                   rows);
}

Json SkinSettings(Gender gender) { return Colored(Flesh(), gender, Slot::Face); }
Json LipFinish(Gender gender) {
  return Colored(Blended(Lit(0.62f, 0.3f, 0.1f, 0.6f)), gender, Slot::Mouth);
}
Json IrisFinish(Gender gender) { return Colored(Iris(), gender, Slot::Eye); }
Json BrowFinish(Gender gender) { return Colored(Lit(0.3f, 0.04f, 0, 0), gender, Slot::Eyebrow); }

Json HairFinish(Gender gender) {
  // BuildHair gives this finish to both the locks and the cap under them, so that the two match in
  // colour.
  Json finish = Colored(Lit(0.55f, 0.09f, 0.22f, 0.3f), gender, Slot::Hair);
  finish["sheen"] = 0.85f;
  return finish;
}

Json MakeupFinish(Gender gender, SubSlot kind) {
  // The kind picks the lighting as well as the palette: lenses shine like the iris, eye makeup and
  // blush like skin. SubSlot::None has no makeup palette and must not be passed.
  const bool lenses = kind == SubSlot::Lenses;
  Json finish = Colored(Blended(lenses ? Iris() : Flesh()), gender, Slot::Makeup, kind);
  finish["over"] = lenses ? "body_eyebrow" : "body_head";
  return finish;
}

Json EyeFinish() { return Lit(0.8f, 0.02f, 0, 0); }

Json ShadowFinish() { return {{"shader", "unlit"}, {"blend", "multiply"}}; }
Json HatFinish() { return Lit(0.2f, 0.06f, 0.35f, 0); }

}  // namespace corvane::bake
