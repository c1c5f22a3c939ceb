/*
 * Works on scene objects by layer: it moves whole trees to a layer and tests the widgets under the
 * pointer against EventSysUIMask.
 */
#include "avatar/layer_utils.h"

#include <algorithm>

#include "engine/canvas/pointer.h"
#include "engine/scene/input.h"
#include "shell/core/game_entry.h"

namespace corvane::LayerUtils {

void ChangeAllChildLayer(SceneObject& object, std::string_view layerName) {
  if (const auto layer = FindLayer(layerName))
    object.ForEachInTree([&](SceneObject& each) { each.layer = *layer; });
}

bool CheckHasUI() {
  const SceneObject* group = nullptr;
  for (const SceneObject* child : GameEntry::UI().PlainRoot().Children()) {
    // With several matching children the last one wins.
    if (Contains(child->name, "Default")) group = child;
  }
  if (!group) return false;
  std::vector<SceneObject*> hits;
  RaycastUi(Service<Input>().PointerPosition(), hits, group);
  // The shift comes first: a hit on layer 5 tests bit 5 of the mask.
  return std::ranges::any_of(hits,
                             [](const auto& hit) { return EventSysUIMask() >> hit->layer & 1; });
}

}  // namespace corvane::LayerUtils
