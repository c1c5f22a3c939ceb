#pragma once

#include <string>
#include <vector>

#include "engine/gfx/mesh_renderer.h"

namespace corvane::BlendShapeUtils {

/// The names of the mesh's blend shapes, in their order.
std::vector<std::string> ReadAllBS(const SkinnedMeshRenderer& renderer);

/// Sets the first shape whose name contains the decoration's `NodeName`, "_" and the last segment
/// of its `AssetName`. Nothing when there is no such row or shape.
void setBlenderWeight(SkinnedMeshRenderer& renderer, int decId, int weight);

}  // namespace corvane::BlendShapeUtils
