/*
 * Lists a mesh's blend shapes and sets the weight of the one that a decoration row names.
 */
#include "avatar/blend_shape_utils.h"

#include <algorithm>

#include "avatar/decorations.h"
#include "engine/core/text.h"

namespace corvane::BlendShapeUtils {

std::vector<std::string> ReadAllBS(const SkinnedMeshRenderer& renderer) {
  std::vector<std::string> names;
  for (const MorphTarget& shape : renderer.MorphTargets()) names.push_back(shape.name);
  return names;
}

void setBlenderWeight(SkinnedMeshRenderer& renderer, int decId, int weight) {
  const DRCharacterDec* row = FindRow<DRCharacterDec>(decId);
  if (!row) return;
  // With NodeName "nose" and AssetName "female_nose_02" the key is "nose_02".
  const std::string key = row->NodeName + "_" + std::string(Split(row->AssetName, '_').back());
  const auto shapes = renderer.MorphTargets();
  const auto found = std::ranges::find_if(
      shapes, [&](const MorphTarget& shape) { return Contains(shape.name, key); });
  // The position in the list doubles as the morph index, so the list must stay unfiltered and in
  // mesh order.
  if (found != shapes.end())
    renderer.SetMorphWeight(found - shapes.begin(), static_cast<float>(weight));
}

}  // namespace corvane::BlendShapeUtils
