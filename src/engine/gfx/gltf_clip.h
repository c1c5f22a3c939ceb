#pragma once

#include <span>

#include "engine/gfx/gltf_model.h"
#include "engine/gfx/model_clip.h"

namespace tinygltf {
struct Animation;
}

namespace corvane {

/// Converts an animation of `nodes`, the nodes of `file`; fails on what is malformed.
ModelClip ReadGltfClip(const GltfFile& file, const tinygltf::Animation& animation,
                       std::span<const ModelData::Node> nodes);

}  // namespace corvane
