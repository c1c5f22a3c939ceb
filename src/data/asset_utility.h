#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Turns short asset names into the paths that the resource manager loads. `updateType` is a row's
/// `UpdateType` column: 0 shipped in the package, 1 updated at launch, any other updated on use.
/// Nothing here touches the disk.
namespace corvane::AssetUtility {

/// The sub-folder of a form template; the member's name is the folder.
enum class SubDir { None = 0, Shop, ShopItem, Common, PersonalShow, SwitchRoles, Editor };

/// A sub-folder given as text. An empty text counts as present and yields a lone "/".
using SubFolder = std::optional<std::string_view>;

inline constexpr int kPackage = 0;
inline constexpr int kUpdateOnLoad = 1;
inline constexpr int kUpdateOnUse = 2;

std::string_view getFolderName(int updateType);

std::string getUIFromAsset(std::string_view assetName, SubDir subDir, int updateType);
std::string GetSceneAsset(std::string_view assetName, int updateType);
std::string GetDataTableAsset(std::string_view assetName, bool fromBytes);
std::string GetConfigAsset(std::string_view assetName, bool fromBytes);
/// The dictionary of the language that is current now.
std::string GetDictionaryAsset(bool fromBytes);
std::string GetUISoundAsset(std::string_view assetName);
std::string GetTextureAsset(std::string_view assetName, SubFolder subFolder, int updateType);
std::string GetTexturePinchAsset(std::string_view assetName);
std::string GetSpritResAsset(std::string_view assetName);
std::string GetEntityHuman(std::string_view assetName, SubFolder subFolder, int updateType);
std::string GetEntity(std::string_view assetName, int updateType);
std::string GetEffectTemplate(std::string_view assetName, int updateType);
/// The gender folder comes from the name's first word: "female_eye_02" lies under "Female".
std::string GetCharacterMat(std::string_view assetName, SubFolder subFolder, int updateType);
std::string GetCharacterTexture(std::string_view assetName, SubFolder subFolder, int updateType);
std::string get2DMaterial(std::string_view assetName);
std::string getHotFixLib(std::string_view assetName);

}  // namespace corvane::AssetUtility
