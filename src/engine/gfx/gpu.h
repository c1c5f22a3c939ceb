#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>

namespace corvane {

/// How a fragment joins the target. Shaders always write premultiplied colour, so one that writes
/// an alpha of 0 under `Alpha` adds light.
enum class Blend { Opaque, Alpha, Multiply };
/// `Test` is "nearer or equal" and leaves the depth as it is; `TestAndWrite` stores it.
enum class Depth { Ignore, Test, TestAndWrite };
enum class Cull { None, Back };
enum class IndexType { U16, U32 };

struct DrawState {
  Blend blend = Blend::Alpha;
  Depth depth = Depth::Ignore;
  Cull cull = Cull::None;
  /// Front faces wind anticlockwise on the screen, unless this is set.
  bool mirrored = false;
};

/// What has been drawn since the frame began.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

class GlNames;

enum class GlObjectKind : std::uint8_t {
  Buffer,
  VertexArray,
  Texture,
  Renderbuffer,
  Framebuffer,
  Program
};

/// The life of one OpenGL ES 3 context. A function that takes a `Gpu&` may call GL; no other may.
///
/// The Gpu... wrappers can be made, moved and destroyed anywhere, with or without a context. They
/// create their GL object on first use, and are empty again once its Gpu is gone.
class Gpu {
 public:
  /// Adopts the context that is current on this thread; fails when there is none.
  Gpu();
  /// Makes no GL call, since the context may be lost; see DeleteAll.
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// Whether this thread has a current OpenGL ES 3 context.
  static bool Available();

  /// Starts a run of drawing: resets whatever state the embedder left, and deletes the GL objects
  /// of the wrappers that have been destroyed.
  void Begin();
  /// Ends the run, leaving nothing of ours bound that the embedder could change by accident.
  void End();
  /// Deletes every GL object made through this Gpu. Its context must be current.
  void DeleteAll();

  /// Sets the state of the following draws; only what differs reaches GL.
  void Apply(const DrawState& state);
  /// Clears the bound target's depth and, when a premultiplied `color` is given, its colour.
  void Clear(std::optional<glm::vec4> color);
  /// Draws `count` indices from index number `first` of the bound vertex array, as triangles.
  void DrawTriangles(IndexType type, std::size_t first, std::size_t count);

  /// Waits until everything asked for has been drawn.
  void Finish();

  /// How many GL objects of that kind it has made so far. Drawing that is done again and again
  /// should make none: the driver's storage for them comes from the process's heap.
  std::size_t Made(GlObjectKind kind) const;

  DrawStats stats;

 private:
  friend class GlObject;
  friend class GpuProgram;

  std::shared_ptr<GlNames> names_;
  std::optional<DrawState> state_;
  unsigned program_ = 0;
};

/// Owns the name of one GL object, which its Gpu deletes when it next begins to draw.
class GlObject {
 public:
  using Kind = GlObjectKind;

  GlObject() = default;
  GlObject(Gpu& gpu, Kind kind);
  GlObject(GlObject&& other) noexcept = default;
  GlObject& operator=(GlObject&& other) noexcept;
  ~GlObject();

  /// False before creation, and after the context that held the object is gone.
  explicit operator bool() const { return !owner_.expired(); }
  unsigned Name() const { return name_; }

 private:
  void Release();

  std::weak_ptr<GlNames> owner_;
  unsigned name_ = 0;
  Kind kind_ = Kind::Buffer;
};

}  // namespace corvane
