#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace corvane {

class Camera;
class Drawable;
class Gpu;

/// One camera's pass over one target.
struct CameraView {
  const Camera* camera = nullptr;
  /// From world space to the camera's: +X right, +Y up, +Z ahead.
  glm::mat4 view{1};
  /// From the camera's space to GL's clip space, with the lens shift when on screen.
  glm::mat4 projection{1};
  /// The target's size in pixels.
  glm::ivec2 size{0, 0};
  /// Bit n is set when the camera sees layer n.
  std::uint32_t mask = 0;

  bool Sees(int layer) const { return ((mask >> layer) & 1U) != 0; }
  /// How far ahead of the camera a world position lies.
  float DepthOf(const glm::vec3& position) const { return (view * glm::vec4(position, 1)).z; }
};

/// The stages of a camera's pass, in order.
enum class DrawQueue {
  /// Writes depth; drawn near to far.
  Opaque,
  /// Pictures behind everything: they test depth, so they fill only what is left. Far to near.
  Backdrop,
  /// Blended; drawn far to near.
  Transparent
};

/// One call of Drawable::Draw that a pass is going to make.
struct DrawItem {
  Drawable* drawable = nullptr;
  DrawQueue queue = DrawQueue::Opaque;
  /// Orders the queue (see CameraView::DepthOf); equal depths keep the order of collection.
  float depth = 0;
  /// The drawable's own number for what this item draws.
  int part = 0;
};

/// Something that cameras draw, from Graphics::Add until Graphics::Remove.
class Drawable {
 public:
  /// Appends an item for each thing that `view` sees of it.
  virtual void Collect(const CameraView& view, std::vector<DrawItem>& items) = 0;
  /// Draws one item into the bound target, with its own program, vertex array and Gpu::Apply.
  virtual void Draw(Gpu& gpu, const CameraView& view, int part) = 0;

 protected:
  ~Drawable() = default;
};

}  // namespace corvane
