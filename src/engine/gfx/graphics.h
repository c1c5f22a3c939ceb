#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/active_list.h"
#include "engine/core/color.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/gpu.h"
#include "engine/gfx/gpu_target.h"
#include "engine/gfx/image.h"

namespace corvane {

class Camera;

/// Draws the cameras' views of the drawables, a service. Only DrawScreen and the captures need a GL
/// context, and use the one that is current; they throw when there is none.
class Graphics {
 public:
  /// Frees what it made in the context, when one is still current.
  ~Graphics();

  /// Each is removed before it dies.
  void Add(Drawable& drawable) { drawables_.Add(&drawable); }
  void Remove(Drawable& drawable) { drawables_.Remove(&drawable); }
  void Add(Camera& camera) { cameras_.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(cameras_, &camera); }

  /// The camera that draws last, or null.
  Camera* TopCamera();

  /// Draws over the cameras' resolved picture: into the bound target of `size` pixels, which has
  /// one sample a pixel and no depth.
  std::function<void(Gpu& gpu, glm::ivec2 size)> overlay;

  /// Runs once the cameras' draws are handed to GL, which may still be turning them into pixels:
  /// work that needs neither GL nor the scene then takes no time of its own.
  std::function<void()> whileRasterising;

  /// Draws the cameras and the overlay into the bound framebuffer, which has the Screen's size and
  /// is not multisampled. In a context that has none, it draws off screen and waits for the end.
  void DrawScreen();
  /// Draws the same into a picture.
  Image CaptureScreen();
  /// Draws one camera's view into a picture. Pictures of one size are drawn in the same targets,
  /// which are kept for the next.
  Image Capture(const CameraView& view);

  /// The context that was drawn with is gone: everything is uploaded again into the next one.
  void ContextReplaced() { gpu_.reset(); }

  /// What the latest DrawScreen or CaptureScreen drew.
  const DrawStats& Stats() const { return stats_; }
  /// The GL objects of that kind made so far in the present context.
  std::size_t Made(GlObjectKind kind) const { return gpu_ ? gpu_->Made(kind) : 0; }

 private:
  class Session;

  void ComposeScreen(Gpu& gpu, const Framebuffer& output);
  void DrawView(Gpu& gpu, const CameraView& view, std::optional<Color> background);
  void Resolve(Gpu& gpu, const Framebuffer& samples, const Framebuffer& output);

  ActiveList<Drawable> drawables_;
  std::vector<Camera*> cameras_;
  std::vector<DrawItem> items_;
  std::optional<Gpu> gpu_;
  GpuTarget samples_{GpuTarget::Kind::Multisampled};
  GpuTarget flat_{GpuTarget::Kind::Flat};
  // Made anew for every picture, their storage would leave the heap ever more fragmented.
  GpuTarget captureSamples_{GpuTarget::Kind::Multisampled};
  GpuTarget captureFlat_{GpuTarget::Kind::Flat};
  DrawStats stats_;
};

/// The decoders of pictures, materials and models, and the components that draw.
void RegisterGraphicsTypes();

}  // namespace corvane
