/*
 * Draws the cameras into a multisampled target, resolves that into the output and lets the overlay
 * draw on top. Each public drawing call opens a Session, which makes the Gpu if needed and gives
 * the embedder its framebuffer back at the end. Within it, DrawView collects, sorts and draws the
 * items of one camera at a time. The item list and the targets are members, so repeated frames
 * reuse their storage.
 */
#include "engine/gfx/graphics.h"

#include <algorithm>
#include <iterator>

#include "engine/core/error.h"
#include "engine/core/services.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/model.h"
#include "engine/gfx/particle_emitter.h"
#include "engine/gfx/texture.h"
#include "engine/io/asset_loader.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/screen.h"

namespace corvane {
namespace {

/// Stable like std::stable_sort, without its allocation; the lists here are short.
template <class T, class Less>
void InsertionSort(std::vector<T>& list, Less less) {
  // Everything before `next` is sorted already. upper_bound finds the first greater element, so
  // equal ones keep their order: in 1, 3, 2 the 2 is rotated in before the 3.
  for (auto next = list.begin(); next != list.end(); ++next) {
    std::rotate(std::upper_bound(list.begin(), next, *next, less), next, next + 1);
  }
}

// Opaque items go nearest first, so that the depth test can reject what they hide; the other
// queues go farthest first, so that nearer items blend over farther ones.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.queue != b.queue) return a.queue < b.queue;
  return a.queue == DrawQueue::Opaque ? a.depth < b.depth : a.depth > b.depth;
}

// The 1 becomes the alpha: (1, 0.5, 0) at alpha 0.5 gives (0.5, 0.25, 0, 0.5).
Vec4 Premultiplied(const Color& color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

glm::ivec2 ScreenSize() { return {Service<Screen>().width, Service<Screen>().height}; }

}  // namespace

/// A run of drawing, after which the embedder finds its framebuffer bound again.
class Graphics::Session {
 public:
  // `gpu` is declared first and so is ready when `embedders` is initialised from it. The
  // embedder's binding is read before any drawing replaces it.
  explicit Session(std::optional<Gpu>& slot)
      : gpu(slot ? *slot : slot.emplace()), embedders(Framebuffer::Current(gpu, ScreenSize())) {
    gpu.Begin();
    gpu.stats = {};
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  // Runs on exceptions too, so a failed draw still restores the framebuffer.
  ~Session() {
    embedders.Bind(gpu);
    gpu.End();
  }

  Gpu& gpu;
  const Framebuffer embedders;
};

Graphics::~Graphics() {
  if (gpu_ && Gpu::Available()) gpu_->DeleteAll();
}

Camera* Graphics::TopCamera() {
  // Sorted at each call, since a camera's `order` may have changed. ComposeScreen relies on this
  // order as well.
  InsertionSort(cameras_, [](const Camera* a, const Camera* b) { return a->order < b->order; });
  return cameras_.empty() ? nullptr : cameras_.back();
}

void Graphics::DrawScreen() {
  const Session session(gpu_);
  Gpu& gpu = session.gpu;
  // A context without a window fails this test and draws into `flat_` instead.
  if (session.embedders.Exists(gpu)) return ComposeScreen(gpu, session.embedders);
  ComposeScreen(gpu, flat_.Get(gpu, ScreenSize()));
  gpu.Finish();
}

Image Graphics::CaptureScreen() {
  const Session session(gpu_);
  const Framebuffer output = flat_.Get(session.gpu, ScreenSize());
  ComposeScreen(session.gpu, output);
  return output.Read(session.gpu);
}

Image Graphics::Capture(const CameraView& view) {
  const Session session(gpu_);
  Gpu& gpu = session.gpu;
  const Framebuffer output = captureFlat_.Get(gpu, view.size);
  const Framebuffer samples = captureSamples_.Get(gpu, view.size);
  samples.Bind(gpu);
  DrawView(gpu, view, view.camera->background);
  // Both targets are RGBA8, the equal formats that averaging needs.
  samples.CopyTo(gpu, output);
  return output.Read(gpu);
}

void Graphics::ComposeScreen(Gpu& gpu, const Framebuffer& output) {
  if (TopCamera()) {
    // Whatever was drawn before a camera clears the colour would never be seen.
    auto first = std::prev(cameras_.end());
    while (first != cameras_.begin() && (*first)->clear != Camera::Clear::Color) --first;
    // If three cameras in order clear depth, colour and depth, drawing starts with the second. If
    // none clears colour, it starts with the lowest, which gets its background all the same.
    const Framebuffer samples = samples_.Get(gpu, output.size);
    samples.Bind(gpu);
    for (auto camera = first; camera != cameras_.end(); ++camera) {
      DrawView(gpu, (*camera)->ScreenView(),
               camera == first ? std::optional((*camera)->background) : std::nullopt);
    }
    // Called before Resolve, while GL may still be busy with the cameras' draws.
    if (whileRasterising) whileRasterising();
    Resolve(gpu, samples, output);
  } else {
    output.Bind(gpu);
    gpu.Clear(Premultiplied(kBlack));
  }
  if (overlay) overlay(gpu, output.size);
  // Taken after the overlay, so its draws count too.
  stats_ = gpu.stats;
}

void Graphics::DrawView(Gpu& gpu, const CameraView& view, std::optional<Color> background) {
  // Without a background only the depth is cleared, and the view is laid over the cameras before
  // it.
  gpu.Clear(background ? std::optional(Premultiplied(*background)) : std::nullopt);
  items_.clear();
  drawables_.ForEach([&](Drawable& drawable) { drawable.Collect(view, items_); });
  InsertionSort(items_, DrawsBefore);
  for (const DrawItem& item : items_) item.drawable->Draw(gpu, view, item.part);
}

void Graphics::Resolve(Gpu& gpu, const Framebuffer& samples, const Framebuffer& output) {
  if (samples.CopyTo(gpu, output)) return;
  // The embedder's pixels are not RGBA8: average first, then convert.
  const Framebuffer flat = flat_.Get(gpu, output.size);
  // This leaves `flat` with one sample a pixel, and GL converts formats when there is nothing to
  // average.
  samples.CopyTo(gpu, flat);
  if (!flat.CopyTo(gpu, output))
    Fail("cannot draw into the framebuffer: it must not be multisampled");
}

void RegisterGraphicsTypes() {
  using File = std::filesystem::path;
  AssetLoader& loader = Service<AssetLoader>();
  loader.RegisterDecoder(".png",
                         [](const File&, Bytes content) { return Texture::FromPng(content); });
  loader.RegisterDecoder(
      ".mat", [](const File&, Bytes content) { return DecodeMaterial(AsText(content)); });
  for (const char* ending : {".glb", ".gltf"}) {
    loader.RegisterDecoder(ending, [](const File& file, Bytes content) {
      return std::make_shared<Model>(content, file.parent_path());
    });
  }
  RegisterComponents<Camera, MeshRenderer, SkinnedMeshRenderer, ParticleEmitter>();
}

}  // namespace corvane
