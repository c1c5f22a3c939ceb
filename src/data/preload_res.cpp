/*
 * Builds the lists of assets to load ahead of a scene. The fixed lists name props, forms and the
 * default avatar of a gender; the other two are drawn from the CharacterDec table and keep only
 * rows whose file is already on disk. `Record` makes the entries throughout, and its update type
 * later decides both the folder that is checked and the asset's path.
 */
#include "data/preload_res.h"

#include <filesystem>
#include <initializer_list>

#include "data/tables.h"

namespace corvane::Constant::PreLoadRes {
namespace {

using AssetUtility::kPackage;
using AssetUtility::kUpdateOnUse;
using enum ResStruct::ResType;

// Without an explicit `updateType` the record counts as packaged, so a caller whose asset lies
// elsewhere must pass its own.
ResStruct Record(ResStruct::ResType type, std::string name, std::optional<std::string> subName,
                 int updateType = kPackage) {
  return {.resType = type,
          .updateType = updateType,
          .resName = std::move(name),
          .subName = std::move(subName)};
}

std::vector<ResStruct> CharacterRes(const std::string& prefix, const char* folder, bool useBSModel,
                                    std::initializer_list<const char*> clothes) {
  // The skeleton comes first and has no subfolder, then one body, then the clothes. For "female"
  // without `useBSModel` that is "character_female", "female_body_body_base_low" and four clothes,
  // six records in all. The face-tracking body is the one entry marked `kUpdateOnUse`.
  std::vector<ResStruct> list{
      Record(EntityHumanAsset, "character_" + prefix, std::nullopt),
      useBSModel ? Record(EntityHumanAsset, prefix + "_body_body_base", folder, kUpdateOnUse)
                 : Record(EntityHumanAsset, prefix + "_body_body_base_low", folder)};
  for (const char* name : clothes) list.push_back(Record(EntityHumanAsset, name, folder));
  return list;
}

std::vector<ResStruct> FemaleRes(bool useBSModel) {
  return CharacterRes("female", "Female", useBSModel,
                      {"female_bottom_bottom_6_2", "female_hairs_hairs_base",
                       "female_shoes_shoes_4_3", "female_top_top_6_1"});
}

std::vector<ResStruct> MaleRes(bool useBSModel) {
  return CharacterRes("male", "Male", useBSModel,
                      {"male_bottom_bottom_4_4", "male_hairs_hairs_base", "male_shoes_shoes_4_3",
                       "male_top_top_5_2"});
}

bool CheckFileExist(const ResStruct& record, std::string_view kindFolder) {
  std::error_code error;
  // The path runs root, update folder, kind folder, subfolder, name: a female top ends in
  // "Entities/Character/Female/<name>.dat". Passing `error` makes a failed lookup count as a
  // missing file instead of throwing.
  return std::filesystem::is_regular_file(
      fmt::format("{}/{}/{}/{}/{}.dat", rootPath(), AssetUtility::getFolderName(record.updateType),
                  kindFolder, record.subName.value_or(""), record.resName),
      error);
}

}  // namespace

std::string rootPath() { return (GameEntry::Resource().ReadWriteFolder() / "Game").string(); }

std::vector<ResStruct> CommonRes() {
  return {Record(EntityAsset, "Bg", ""),
          Record(EntityAsset, "CharacterCamera", ""),
          Record(UIFormAsset, "PinchPanelForm", ""),
          Record(UIFormAsset, "LiveBoardcastForm", ""),
          Record(UIFormAsset, "PinchColorPanelForm", ""),
          Record(UIFormAsset, "PinchPaymentForm", "")};
}

std::vector<ResStruct> CommonFemaleCharacterRes() { return FemaleRes(false); }
std::vector<ResStruct> CommonMaleCharacterRes() { return MaleRes(false); }
std::vector<ResStruct> CommonFemaleCharacterBSRes() { return FemaleRes(true); }
std::vector<ResStruct> CommonMaleCharacterBSRes() { return MaleRes(true); }

std::vector<ResStruct> GetCharacterDecRes() {
  std::vector<ResStruct> list;
  for (const DRCharacterDec& row : AllRows<DRCharacterDec>()) {
    const bool clothing = row.NodeType == NodeType::TOP || row.NodeType == NodeType::BOTTOM ||
                          row.NodeType == NodeType::SHOES;
    // `Record` below relies on this test: it is called without an update type and so assumes
    // `kPackage`.
    if (!clothing || row.UpdateType != kPackage) continue;
    // Rows of a gender other than `Male` are looked up in the "Female" folder.
    const ResStruct record =
        Record(EntityHumanAsset, row.AssetName, row.Gender == UserGender::Male ? "Male" : "Female");
    if (CheckFileExist(record, "Entities/Character")) list.push_back(record);
  }
  return list;
}

std::vector<ResStruct> GetTextureRes() {
  std::vector<ResStruct> list;
  for (const DRCharacterDec& row : AllRows<DRCharacterDec>()) {
    if (row.NodeType != NodeType::BACKGROUND) continue;
    // Backgrounds are not limited to packaged ones, so the row's own update type is passed on and
    // the check looks in the matching folder.
    ResStruct record = Record(TextureAsset, row.AssetName, "Shop/Background", row.UpdateType);
    record.subDir = AssetUtility::SubDir::Common;
    if (CheckFileExist(record, "Textures")) list.push_back(record);
  }
  return list;
}

}  // namespace corvane::Constant::PreLoadRes
