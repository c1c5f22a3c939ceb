#pragma once

#include <string_view>

#include "data/constant.h"
#include "data/outfit.h"
#include "data/tables.h"
#include "engine/core/color.h"
#include "shell/core/user_gender.h"

// Small rules about decorations that the avatars and the editor share.
namespace corvane {

/// Whether the slot's number occurs anywhere in a row's `ConflictNode` text.
bool ConflictNames(std::string_view conflictNode, Constant::NodeType slot);
/// Whether wearing `entry` rules out `other`.
bool Displaces(const PinchSelectData& entry, const PinchSelectData& other);

/// Whether the row is made for the man and `gender` is `Famale`, or the other way round.
bool IsForOtherGender(const DRCharacterDec& row, UserGender gender);

/// The first default DecColor row for the decoration's slot and that gender, or null.
const DRDecColor* FindDefaultColor(const DRCharacterDec& row, UserGender gender);

/// Reads hexadecimal digits without "#"; anything else gives transparent black.
Color ReadDecColor(std::string_view digits);

/// The picture of a background decoration, or of the common default one when `bgImageID` has no
/// row.
std::string BackgroundTexturePath(int bgImageID);

}  // namespace corvane
