/*
 * Turns decorations into the text of their table, and enum values into the names used in cells and
 * paths. `DecorationTable` derives the columns that follow from the slot, and leaves the layout to
 * `TableText`, which serves other tables too.
 */
#include "bake/kit/catalogue.h"

#include <fmt/format.h>

namespace corvane::bake {
namespace {

std::string NodeName(Slot slot) {
  // In the order of `Slot`, whose values are consecutive: `Dress` is 310008, so it takes entry 7.
  // A new slot needs its name at the same place.
  constexpr const char* kNames[] = {"body",  "hair",    "top",        "bottom", "socks", "shoes",
                                    "hat",   "dress",   "background", "face",   "eye",   "nose",
                                    "mouth", "eyebrow", "ear",        "makeup"};
  return kNames[static_cast<int>(slot) - static_cast<int>(Slot::Body)];
}

std::string SubNodeName(SubSlot subSlot) {
  constexpr const char* kNames[] = {"", "eyemakeup", "blush", "contactlenses"};
  return kNames[static_cast<int>(subSlot)];
}

template <typename Enum>
std::string Number(Enum value) {
  return std::to_string(static_cast<int>(value));
}

std::string Flag(bool value) { return value ? "True" : "False"; }

// Conflicts go both ways: a dress lists "310003,310004", and a top or a bottom lists "310008".
std::string Conflicts(Slot slot) {
  if (slot == Slot::Dress) return Number(Slot::Top) + "," + Number(Slot::Bottom);
  return slot == Slot::Top || slot == Slot::Bottom ? Number(Slot::Dress) : "";
}

}  // namespace

std::string Prefix(Gender gender) { return gender == Gender::Female ? "female" : "male"; }

std::string Folder(Gender gender) { return gender == Gender::Female ? "Female" : "Male"; }

std::string Folder(Delivery delivery) {
  // Indexed by the enum's value, so the order has to follow `Delivery`.
  constexpr const char* kNames[] = {"Package", "UpdateOnLoad", "UpdateOnUse"};
  return std::string("Assets/Game/") + kNames[static_cast<int>(delivery)];
}

std::string DecorationTable(std::span<const Decoration> decorations) {
  std::vector<std::vector<std::string>> rows;
  for (const Decoration& item : decorations) {
    // The cells have to keep the order of the column names below. Only hats and make-up are marked
    // as cancelable.
    rows.push_back({Number(item.id), item.title, Flag(item.shown), Number(item.defaultIn),
                    Number(item.gender), Flag(item.slot == Slot::Hat || item.slot == Slot::Makeup),
                    Number(item.slot), NodeName(item.slot), Number(item.subSlot),
                    SubNodeName(item.subSlot), item.assetName, Conflicts(item.slot),
                    Flag(item.gift), Number(item.delivery)});
  }
  return TableText(
      {"Id", "Comment", "IsShow", "Default", "Gender", "Cancelable", "NodeType", "NodeName",
       "SubNodeType", "SubNodeName", "AssetName", "ConflictNode", "IsGiftDec", "UpdateType"},
      rows);
}

std::string TableText(const std::vector<std::string>& columns,
                      const std::vector<std::vector<std::string>>& rows) {
  // The first field is "#" in the heading and empty in the rows, so ids start in the second. Cells
  // are written as they are and must hold no tabs or line breaks.
  std::string text = fmt::format("#\t{}\n", fmt::join(columns, "\t"));
  for (const auto& row : rows) text += fmt::format("\t{}\n", fmt::join(row, "\t"));
  return text;
}

}  // namespace corvane::bake
