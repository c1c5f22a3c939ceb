/*
 * Answers questions about decorations from the rows of their tables: which exclude each other,
 * which suit a gender, and which colour or background applies by default.
 */
#include "avatar/decorations.h"

#include "data/asset_utility.h"
#include "data/base_human.h"
#include "engine/core/text.h"

namespace corvane {

bool ConflictNames(std::string_view conflictNode, Constant::NodeType slot) {
  return Contains(conflictNode, std::to_string(static_cast<int>(slot)));
}

bool Displaces(const PinchSelectData& entry, const PinchSelectData& other) {
  const DRCharacterDec* row = FindRow<DRCharacterDec>(entry.decID);
  // Only the row of entry is asked, so the answer can differ when the two arguments change places;
  // without a row nothing is displaced.
  return row && ConflictNames(row->ConflictNode, other.NodeType);
}

bool IsForOtherGender(const DRCharacterDec& row, UserGender gender) {
  // Common or unknown on either side gives false.
  return (row.Gender == UserGender::Male && gender == UserGender::Famale) ||
         (row.Gender == UserGender::Famale && gender == UserGender::Male);
}

const DRDecColor* FindDefaultColor(const DRCharacterDec& row, UserGender gender) {
  // Of a fitting common row and a fitting row of the gender itself, whichever FirstRow meets first
  // wins.
  return FirstRow<DRDecColor>([&](const DRDecColor& color) {
    return color.FaceType == row.NodeType && color.SubFaceType == row.SubNodeType &&
           color.Default && (color.Gender == gender || color.Gender == UserGender::Common);
  });
}

Color ReadDecColor(std::string_view digits) {
  return TryParseHtmlColor("#" + std::string(digits)).value_or(kTransparent);
}

std::string BackgroundTexturePath(int bgImageID) {
  const DRCharacterDec* row = FindRow<DRCharacterDec>(bgImageID);
  if (!row)
    row = FindRow<DRCharacterDec>(Constant::BaseHuman::GetBaseDecration(
        Constant::NodeType::BACKGROUND, UserGender::Common, false, false));
  return AssetUtility::GetTextureAsset(row ? row->AssetName : "", "Shop/Background",
                                       AssetUtility::kUpdateOnUse);
}

}  // namespace corvane
