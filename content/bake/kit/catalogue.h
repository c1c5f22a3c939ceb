#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::bake {

enum class Gender { Male = 1, Female = 2, Common = 3 };

inline constexpr Gender kGenders[] = {Gender::Female, Gender::Male};

/// "male" or "female", which asset names start with.
std::string Prefix(Gender gender);

/// "Male" or "Female".
std::string Folder(Gender gender);

/// The `NodeType` column.
enum class Slot {
  Body = 310001,
  Hair,
  Top,
  Bottom,
  Socks,
  Shoes,
  Hat,
  Dress,
  Background,
  Face,
  Eye,
  Nose,
  Mouth,
  Eyebrow,
  Ear,
  Makeup,
};

/// Whether the slot's items have models of their own, unlike face shapes, make-up and backgrounds.
constexpr bool IsPart(Slot slot) { return slot < Slot::Background || slot == Slot::Eyebrow; }

/// Ends the name of the material of a hair's cap: the thin shell under its locks, which gaps
/// between them would show.
inline constexpr std::string_view kCapSuffix = "_cap";

/// The `SubNodeType` column.
enum class SubSlot { None, EyeMakeup, Blush, Lenses };

/// The `Default` column: the areas whose default outfit holds an item.
enum class DefaultIn { Nowhere = 0, Us = 1, MiddleEast = 10, Everywhere = 11 };

/// The `UpdateType` column, which picks an asset's top folder.
enum class Delivery { Package, UpdateOnLoad, UpdateOnUse };

/// "Assets/Game/Package" and so on.
std::string Folder(Delivery delivery);

/// A row of the CharacterDec table. Its other columns follow from the slot.
struct Decoration {
  int id = 0;
  /// For people: the table's comment column.
  std::string title;
  Gender gender = Gender::Common;
  Slot slot = Slot::Body;
  std::string assetName;
  DefaultIn defaultIn = DefaultIn::Nowhere;
  Delivery delivery = Delivery::UpdateOnUse;
  SubSlot subSlot = SubSlot::None;
  /// Listed in the editor, and so in need of an icon.
  bool shown = true;
  /// Worn only during a gift.
  bool gift = false;
};

/// The id of the `number`th item (from 1) of a slot: 20103001 is the first top for women.
constexpr int DecorationId(Gender gender, Slot slot, int number, SubSlot subSlot = SubSlot::None) {
  return static_cast<int>(gender) * 10'000'000 + 100'000 + static_cast<int>(slot) % 100 * 1000 +
         static_cast<int>(subSlot) * 100 + number;
}

/// The text of the CharacterDec table.
std::string DecorationTable(std::span<const Decoration> decorations);

/// The text of a data table. `columns` names the columns from `Id` on, the comment included; each
/// row holds one cell for each.
std::string TableText(const std::vector<std::string>& columns,
                      const std::vector<std::vector<std::string>>& rows);

}  // namespace corvane::bake
