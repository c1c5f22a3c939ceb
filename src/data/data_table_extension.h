#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/user_data.h"
#include "framework/data_tables.h"

namespace corvane::DataTableExtension {

inline constexpr char DataSplitSeparators = '\t';
inline constexpr std::string_view DataTrimSeparators = "\"";

/// Starts loading the table "Kind" or "Kind_Name" into rows of the class `DRKind`. For any other
/// name it gives false, and neither of the framework's two events will come.
bool LoadDataTable(DataTables& tables, std::string_view dataTableName,
                   const std::string& dataTableAssetName, UserData userData);

// The text forms of table values: numbers joined by ",". Further numbers are ignored; too few, or
// one that does not convert, throw an `Error`.

uint8_t ParseByte(std::string_view text);
Vec2 ParseVector2(std::string_view text);
Vec3 ParseVector3(std::string_view text);
Vec4 ParseVector4(std::string_view text);
Color32 ParseColor32(std::string_view text);
Color ParseColor(std::string_view text);
/// Written as x, y, z, w.
Quat ParseQuaternion(std::string_view text);
Rect ParseRect(std::string_view text);

}  // namespace corvane::DataTableExtension
