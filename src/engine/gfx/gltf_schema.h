#pragma once

#include <cstdint>
#include <span>

namespace corvane {

/// Fails, naming the member, unless `text` is JSON whose glTF members have the right types.
/// tinygltf takes a member of the wrong type for an absent one, and would load half a model.
void CheckGltfSchema(std::span<const std::uint8_t> text);

}  // namespace corvane
