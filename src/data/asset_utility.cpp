/*
 * Builds asset paths by formatting text. Most functions give `InFolder` the inner part of the
 * path, and it puts "Assets/Game/" and the folder of the update type in front. Tables, configs,
 * dictionaries, sounds, 2D materials and the `getHotFixLib` files have no choice of update type
 * and lie under "UpdateOnLoad".
 */
#include "data/asset_utility.h"

#include <fmt/format.h>

#include <array>

#include "shell/core/game_entry.h"

namespace corvane::AssetUtility {
namespace {

constexpr std::string_view kTemplateExtension = ".object.json";
constexpr std::string_view kSceneExtension = ".scene.json";

// The inner part is formatted first and then joined: update type 1, "UI/UISounds/{}.wav" and
// "click" give "Assets/Game/UpdateOnLoad/UI/UISounds/click.wav".
template <class... Args>
std::string InFolder(int updateType, fmt::format_string<Args...> format, Args&&... args) {
  return fmt::format("Assets/Game/{}/{}", getFolderName(updateType),
                     fmt::format(format, std::forward<Args>(args)...));
}

/// The sub-folder with its joining slash, or nothing.
std::string Slashed(SubFolder subFolder) {
  return subFolder ? fmt::format("{}/", *subFolder) : std::string();
}

// The text before the first underscore names the folder, and the whole name when there is no
// underscore. Just "male" and "female" are capitalised; any other word is used as it is. For
// "Materials", "female_eye_02", no sub-folder and update type 0 this gives
// "Assets/Game/Package/Materials/Character/Female/female_eye_02.mat".
std::string CharacterAsset(std::string_view kind, std::string_view assetName, SubFolder subFolder,
                           int updateType) {
  std::string_view gender = assetName.substr(0, assetName.find('_'));
  if (gender == "male") gender = "Male";
  if (gender == "female") gender = "Female";
  return InFolder(updateType, "{}/Character/{}/{}{}.mat", kind, gender, Slashed(subFolder),
                  assetName);
}

}  // namespace

// The views point at literals, so they stay valid for good.
std::string_view getFolderName(int updateType) {
  if (updateType == kPackage) return "Package";
  return updateType == kUpdateOnLoad ? "UpdateOnLoad" : "UpdateOnUse";
}

std::string getUIFromAsset(std::string_view assetName, SubDir subDir, int updateType) {
  // Indexed by the value of `SubDir`, so the order must follow that enum, and a new member needs
  // its entry here. Each entry brings its own slash, which lets `None` add nothing. A value
  // outside the list makes `at` throw.
  static constexpr std::array kFolders = {
      "", "Shop/", "ShopItem/", "Common/", "PersonalShow/", "SwitchRoles/", "Editor/"};
  return InFolder(updateType, "UI/UIForms/{}{}{}", kFolders.at(static_cast<size_t>(subDir)),
                  assetName, kTemplateExtension);
}

std::string GetSceneAsset(std::string_view assetName, int updateType) {
  return InFolder(updateType, "Scenes/{}{}", assetName, kSceneExtension);
}

std::string GetDataTableAsset(std::string_view assetName, bool fromBytes) {
  return InFolder(kUpdateOnLoad, "DataTables/{}.{}", assetName, fromBytes ? "bytes" : "txt");
}

std::string GetConfigAsset(std::string_view assetName, bool fromBytes) {
  return InFolder(kUpdateOnLoad, "Configs/{}.{}", assetName, fromBytes ? "byte" : "txt");
}

// The path is fixed when it is built, so it has to be asked for again after a change of language.
std::string GetDictionaryAsset(bool fromBytes) {
  return InFolder(kUpdateOnLoad, "Localization/{}.{}",
                  LanguageName(GameEntry::Localization().language), fromBytes ? "byte" : "xml");
}

std::string GetUISoundAsset(std::string_view assetName) {
  return InFolder(kUpdateOnLoad, "UI/UISounds/{}.wav", assetName);
}

// "bg" gives "Textures/bg.png" without a sub-folder and "Textures/Shop/bg.png" with "Shop", each
// behind the update folder.
std::string GetTextureAsset(std::string_view assetName, SubFolder subFolder, int updateType) {
  return InFolder(updateType, "Textures/{}{}.png", Slashed(subFolder), assetName);
}

// Has no update folder, so the path is the same whatever the row's `UpdateType` says.
std::string GetTexturePinchAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/Textures/2D/Pinch/{}.png", assetName);
}

// Adds just the extension; any folder must already be in the name.
std::string GetSpritResAsset(std::string_view assetName) {
  return fmt::format("{}.png", assetName);
}

// "hero" in the sub-folder "Npc" with update type 0 gives
// "Assets/Game/Package/Entities/Character/Npc/hero.object.json".
std::string GetEntityHuman(std::string_view assetName, SubFolder subFolder, int updateType) {
  return InFolder(updateType, "Entities/Character/{}{}{}", Slashed(subFolder), assetName,
                  kTemplateExtension);
}

std::string GetEntity(std::string_view assetName, int updateType) {
  return InFolder(updateType, "Entities/{}{}", assetName, kTemplateExtension);
}

std::string GetEffectTemplate(std::string_view assetName, int updateType) {
  return InFolder(updateType, "Entities/Effect/Templates/{}{}", assetName, kTemplateExtension);
}

std::string GetCharacterMat(std::string_view assetName, SubFolder subFolder, int updateType) {
  return CharacterAsset("Materials", assetName, subFolder, updateType);
}

std::string GetCharacterTexture(std::string_view assetName, SubFolder subFolder, int updateType) {
  return CharacterAsset("Textures", assetName, subFolder, updateType);
}

std::string get2DMaterial(std::string_view assetName) {
  return InFolder(kUpdateOnLoad, "Materials/2D/RounderRect/{}.mat", assetName);
}

std::string getHotFixLib(std::string_view assetName) {
  return InFolder(kUpdateOnLoad, "HotFixDll/BinaryAssets/{}.bytes", assetName);
}

}  // namespace corvane::AssetUtility
