#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace corvane::LayerUtils {

/// Puts the object and all below it on that layer; nothing when no layer has the name.
void ChangeAllChildLayer(SceneObject& object, std::string_view layerName);

constexpr uint32_t PhysicPlayerMask() { return 1u << *FindLayer("Player"); }
constexpr uint32_t EventSysUIMask() { return 1u << *FindLayer("Default") | 1u << *FindLayer("UI"); }

/// Whether a form of the "Default" group has a widget on one of those two layers under the pointer.
bool CheckHasUI();

/// Does nothing.
inline void LayerLog(std::string_view /*message*/) {}

}  // namespace corvane::LayerUtils
