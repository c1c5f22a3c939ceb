/*
 * Finds the table row of a sound id and plays its asset with the priority and volume of that row;
 * an unknown id plays nothing.
 */
#include "ui/sound_extension.h"

#include "data/asset_utility.h"
#include "data/tables.h"

namespace corvane::SoundExtension {

std::optional<int> PlayUISound(SoundManager& sound, int uiSoundId) {
  const auto* row = FindRow<DRUISound>(uiSoundId);
  if (!row) return std::nullopt;
  return sound.Play(AssetUtility::GetUISoundAsset(row->AssetName), "UISound",
                    {.priority = row->Priority, .volume = row->Volume});
}

}  // namespace corvane::SoundExtension
