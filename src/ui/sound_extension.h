#pragma once

#include <optional>

#include "framework/sound_manager.h"

namespace corvane::SoundExtension {

/// Plays the sound of a UISound row once, and gives its serial id; none without a row.
std::optional<int> PlayUISound(SoundManager& sound, int uiSoundId);

}  // namespace corvane::SoundExtension
