#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

/// Every object is on one of 32 layers; cameras and ray casts pick layers by a bit mask.
inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = ~0u;

/// The index of "Default" 0, "UI" 5, "Player" 6, "Profile" 7, "CharacterTransform" 8 or
/// "Backdrop" 9.
constexpr std::optional<int> FindLayer(std::string_view name) {
  constexpr std::string_view kNames[] = {
      "Default", "", "", "", "", "UI", "Player", "Profile", "CharacterTransform", "Backdrop"};
  for (int layer = 0; layer < static_cast<int>(std::size(kNames)); ++layer) {
    if (!name.empty() && kNames[layer] == name) return layer;
  }
  return std::nullopt;
}

}  // namespace corvane
