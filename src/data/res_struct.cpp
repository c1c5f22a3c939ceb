/*
 * Maps an asset record to its path and tracks how far a set of records has loaded. The set is made
 * unique by name once, on construction, and both the progress and the state updates rely on that.
 */
#include "data/res_struct.h"

#include <algorithm>

#include "shell/core/distinct_extensions.h"

namespace corvane {

std::string ResStruct::AssetPath() const {
  switch (resType) {
    case ResType::EntityAsset:
      return AssetUtility::GetEntity(resName, updateType);
    case ResType::EntityHumanAsset:
      return AssetUtility::GetEntityHuman(resName, subName, updateType);
    case ResType::TextureAsset:
      return AssetUtility::GetTextureAsset(resName, subName, updateType);
    case ResType::UIFormAsset:
      return AssetUtility::getUIFromAsset(resName, subDir, updateType);
    default:
      return {};
  }
}

LoadResBaseFormData::LoadResBaseFormData(const std::vector<ResStruct>& records)
    : resDic(DistinctExtensions::Distinct(records, &ResStruct::resName)) {}

float LoadResBaseFormData::GetResLoadProgress() const {
  if (resDic.empty()) return 1;
  // Only `Loaded` counts, so a record that is still `Loading` adds nothing: 3 loaded of 4 give
  // 0.75.
  const auto loaded = std::ranges::count(resDic, ResStruct::ResState::Loaded, &ResStruct::resState);
  return static_cast<float>(loaded) / static_cast<float>(resDic.size());
}

void LoadResBaseFormData::SetResLoadState(std::string_view name, ResStruct::ResState state) {
  // Names are unique here, so the first match is the only one.
  const auto record = std::ranges::find(resDic, name, &ResStruct::resName);
  if (record != resDic.end()) record->resState = state;
}

}  // namespace corvane
