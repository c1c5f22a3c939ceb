/*
 * Turns a table's name into a typed load and text cells into values. The name's first part selects
 * a row class from a fixed list, and its optional second part is handed on as the table's own
 * name. Composite values are split at commas and each part goes through a scalar parser, whose
 * error passes on to the caller.
 */
#include "data/data_table_extension.h"

#include <utility>
#include <vector>

#include "data/rows.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"

namespace corvane::DataTableExtension {
namespace {

/// Loads into the one of `Rows` whose class is named "DR" followed by `kind`.
template <class... Rows, class... Args>
bool LoadKind(DataTables& tables, std::string_view kind, const Args&... args) {
  const std::string className = fmt::format("DR{}", kind);
  // The fold stops at the first class that matches. The `true` after the comma makes a match count
  // as success without looking at what Load returns.
  return ((TypeName(typeid(Rows)) == className && (tables.Load<Rows>(args...), true)) || ...);
}

template <class Value, size_t kCount, class Parse>
Value ParseParts(std::string_view text, Parse parse) {
  const std::vector<std::string_view> parts = Split(text, ',');
  // Checked before indexing, since the expansion below reads parts 0 to kCount - 1
  // unconditionally.
  if (parts.size() < kCount) Fail("'{}' is not {} numbers", Excerpt(text), kCount);
  return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
    return Value{parse(parts[kIndex])...};
  }
  (std::make_index_sequence<kCount>());
}

}  // namespace

bool LoadDataTable(DataTables& tables, std::string_view dataTableName,
                   const std::string& dataTableAssetName, UserData userData) {
  const std::vector<std::string_view> parts = Split(dataTableName, '_');
  if (parts.empty() || parts.size() > 2) return false;
  // "Scene_Extra" loads DRScene with the name "Extra"; plain "Scene" loads it with an empty name,
  // and "A_B_C" has been turned away above.
  const std::string name(parts.size() == 2 ? parts[1] : "");
  // A new row class must be added to this list, or its tables are reported as unknown.
  return LoadKind<DREntity, DRCharacter, DRScene, DRCharacterDec, DRDecColor, DRUIForm, DRPose,
                  DRGiftPose, DRCharacterEffect, DRGiftPoseEffectCfg, DRCounty, DRAssets,
                  DRDecorationConflict, DRSound, DRUISound>(tables, parts[0], dataTableAssetName,
                                                            userData, name);
}

uint8_t ParseByte(std::string_view text) {
  const int value = ParseInt(text);
  // Tested before the cast, which would otherwise wrap 256 to 0.
  if (!std::in_range<uint8_t>(value)) Fail("{} is not from 0 to 255", value);
  return static_cast<uint8_t>(value);
}

Vec2 ParseVector2(std::string_view text) { return ParseParts<Vec2, 2>(text, ParseFloat); }
Vec3 ParseVector3(std::string_view text) { return ParseParts<Vec3, 3>(text, ParseFloat); }
Vec4 ParseVector4(std::string_view text) { return ParseParts<Vec4, 4>(text, ParseFloat); }
Color32 ParseColor32(std::string_view text) { return ParseParts<Color32, 4>(text, ParseByte); }
Color ParseColor(std::string_view text) { return ParseParts<Color, 4>(text, ParseFloat); }
Rect ParseRect(std::string_view text) { return ParseParts<Rect, 4>(text, ParseFloat); }

Quat ParseQuaternion(std::string_view text) {
  const Vec4 v = ParseVector4(text);
  // The text holds w last, but Quat is filled with w first.
  return {v.w, v.x, v.y, v.z};
}

}  // namespace corvane::DataTableExtension
