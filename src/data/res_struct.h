#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/asset_utility.h"
#include "engine/core/user_data.h"

namespace corvane {

/// One asset that a scene wants loaded before it is shown.
struct ResStruct {
  enum class ResType {
    None = 0,
    EntityAsset,
    EntityHumanAsset,
    TextureAsset,
    SoundAsset,
    SceneAsset,
    UIFormAsset,
    FontAsset,
    ConfigAsset,
    DataTableAsse,
  };
  enum class ResState { ToLoad = 0, Loading, Loaded, UnLoad };

  ResType resType = ResType::None;
  int updateType = 0;
  ResState resState = ResState::ToLoad;
  std::string resName;  ///< The short asset name, and its key in the dynamic cache.
  AssetUtility::SubDir subDir = AssetUtility::SubDir::None;  ///< For form templates.
  std::optional<std::string> subName;                        ///< For textures and avatar parts.
  int reLoadCount = 0;                                       ///< Load attempts so far.

  /// The asset's path; empty for kinds other than entities, avatar parts, textures and forms.
  std::string AssetPath() const;
};

/// The open argument of the preload form. It works on its own copies of the records.
struct LoadResBaseFormData : UserData::Record {
  /// Of several records with one name, the first is kept.
  explicit LoadResBaseFormData(const std::vector<ResStruct>& records);

  /// The loaded share of the records, 0 to 1; 1 when there are none.
  float GetResLoadProgress() const;
  /// Ignores a name that is not in the set.
  void SetResLoadState(std::string_view name, ResStruct::ResState state);

  std::vector<ResStruct> resDic;  ///< In list order, one per `resName`.
  std::function<void()> loadedComplete;
};

}  // namespace corvane
