#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"

namespace tinygltf {
class Model;
}

namespace corvane {

/// A parsed .glb or .gltf file, whose binary data can only be reached through bounds checks.
/// Everything here fails, naming the fault, on what is malformed.
class GltfFile {
 public:
  /// Reads a file that the model names, by its path relative to the model.
  using ReadFile = std::function<std::vector<std::uint8_t>(const std::string& relativePath)>;

  GltfFile(std::span<const std::uint8_t> bytes, const ReadFile& readFile);
  ~GltfFile();

  const tinygltf::Model& Document() const { return *document_; }

  /// The number of components in each element of an accessor.
  std::size_t Width(int accessor) const;
  /// An accessor's components, all finite. Its elements must have `width` of them.
  std::vector<float> Numbers(int accessor, std::size_t width) const;
  /// The encoded bytes of an image.
  std::span<const std::uint8_t> ImageBytes(int image) const;

 private:
  std::span<const std::uint8_t> View(int view, std::size_t offset) const;
  void ApplySparse(int accessor, std::size_t width, std::span<float> numbers) const;

  std::unique_ptr<tinygltf::Model> document_;
};

/// The element of `list` that the file refers to by `index`; `what` names its kind in the error.
template <typename List>
auto& Referred(List& list, int index, std::string_view what) {
  if (index < 0 || index >= std::ssize(list)) Fail("{} {} does not exist", what, index);
  return list[static_cast<std::size_t>(index)];
}

/// A number of the file as an index below `count`; `what` names it in the error.
std::uint32_t CheckedIndex(float number, std::size_t count, std::string_view what);

/// Element `index` of packed vectors, taken from glTF's right-handed space to ours by negating x.
inline glm::vec3 MirroredVector(std::span<const float> numbers, std::size_t index) {
  return {-numbers[3 * index], numbers[3 * index + 1], numbers[3 * index + 2]};
}

/// The same for packed quaternions, brought to length 1.
inline Quat MirroredRotation(std::span<const float> numbers, std::size_t index) {
  const auto q = numbers.subspan(4 * index, 4);
  return glm::normalize(Quat(q[3], q[0], -q[1], -q[2]));
}

}  // namespace corvane
