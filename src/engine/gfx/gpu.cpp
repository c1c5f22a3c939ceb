/*
 * Keeps track of GL objects and of the drawing state, so that objects can be dropped on any thread
 * and state is set only when it changes. Creating an object records its name; dropping it only
 * queues the name, and the next Begin deletes what is queued. Begin also brings the context to
 * known settings and forgets the remembered state, so it must come before drawing. Objects hold a
 * weak link to the list of names, which lets them outlive it.
 */
#include "engine/gfx/gpu.h"

#include <GLES3/gl3.h>

#include <array>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace corvane {
namespace {

using Kind = GlObject::Kind;

GLuint CreateName(Kind kind) {
  GLuint name = 0;
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::Program:
      name = glCreateProgram();
      break;
  }
  return name;
}

void DeleteName(Kind kind, GLuint name) {
  switch (kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &name);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case Kind::Program:
      glDeleteProgram(name);
      break;
  }
}

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

/// The GL objects of one context. An asset's last owner may be a worker thread, hence the lock.
class GlNames {
 public:
  // The GL call needs the context, so this belongs on its thread. The lock only guards the lists
  // against a Release elsewhere.
  GLuint Create(Kind kind) {
    const GLuint name = CreateName(kind);
    const std::lock_guard lock(mutex_);
    existing_.emplace(kind, name);
    ++made_[static_cast<std::size_t>(kind)];
    return name;
  }

  std::size_t Made(Kind kind) {
    const std::lock_guard lock(mutex_);
    return made_[static_cast<std::size_t>(kind)];
  }

  // Makes no GL call, which is what lets a thread without the context run it.
  void Release(Kind kind, GLuint name) {
    const std::lock_guard lock(mutex_);
    released_.emplace_back(kind, name);
  }

  void DeleteReleased() {
    const std::lock_guard lock(mutex_);
    for (const Entry& entry : released_) {
      DeleteName(entry.first, entry.second);
      // GL may hand out a deleted name again, so it must leave the set here, or DeleteExisting
      // would later delete it a second time.
      existing_.erase(entry);
    }
    released_.clear();
  }

  void DeleteExisting() {
    const std::lock_guard lock(mutex_);
    // Names that wait in `released_` are still in this set, so they are covered too. The lists are
    // not emptied: the object is to be dropped afterwards, as DeleteAll does.
    for (const auto& [kind, name] : existing_) DeleteName(kind, name);
  }

 private:
  using Entry = std::pair<Kind, GLuint>;

  std::mutex mutex_;
  std::set<Entry> existing_;
  std::vector<Entry> released_;
  // Sized by the last kind, so Program must stay the last one in the enumeration. The counts are
  // of objects ever made and do not fall when one is deleted.
  std::array<std::size_t, static_cast<std::size_t>(Kind::Program) + 1> made_{};
};

Gpu::Gpu() : names_(std::make_shared<GlNames>()) {
  if (!Available()) Fail("drawing needs a current OpenGL ES 3 context");
}

Gpu::~Gpu() = default;

bool Gpu::Available() {
  // Stays 0 if the query fails, as it does in a context that does not know this name, and so
  // counts as unavailable.
  GLint major = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  return major >= 3;
}

void Gpu::Begin() {
  names_->DeleteReleased();
  // Other code may have changed the context since the last frame. With nothing remembered, the
  // first Apply sets everything.
  state_.reset();
  program_ = 0;
  for (const GLenum capability :
       {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER, GL_POLYGON_OFFSET_FILL, GL_RASTERIZER_DISCARD,
        GL_SAMPLE_ALPHA_TO_COVERAGE, GL_SAMPLE_COVERAGE, GL_PRIMITIVE_RESTART_FIXED_INDEX}) {
    glDisable(capability);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBlendEquation(GL_FUNC_ADD);
  glDepthFunc(GL_LEQUAL);
  glClearDepthf(1);
  glCullFace(GL_BACK);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, 0);
  // While a pixel buffer is bound, GL takes the pointers of pixel transfers for offsets into it,
  // so none may be left over.
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Gpu::End() {
  // The vertex array goes first, so that buffer bindings made by later code do not alter it.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glUseProgram(0);
}

void Gpu::DeleteAll() {
  names_->DeleteExisting();
  // Replacing the list makes the weak links of living objects expire, so their destructors do not
  // queue names that are already deleted.
  names_ = std::make_shared<GlNames>();
}

void Gpu::Apply(const DrawState& state) {
  if (!state_ || state_->blend != state.blend) {
    Enable(GL_BLEND, state.blend != Blend::Opaque);
    if (state.blend == Blend::Multiply) {
      // The result is dst * src + dst * (1 - alpha), for a source color already multiplied by its
      // alpha. Color 0.25 with alpha 0.5 over 0.8 gives 0.2 + 0.4 = 0.6. The alpha of the target
      // is left as it was.
      glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    } else {
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  if (!state_ || state_->depth != state.depth) {
    Enable(GL_DEPTH_TEST, state.depth != Depth::Ignore);
    glDepthMask(state.depth == Depth::TestAndWrite ? GL_TRUE : GL_FALSE);
  }
  if (!state_ || state_->cull != state.cull) Enable(GL_CULL_FACE, state.cull == Cull::Back);
  if (!state_ || state_->mirrored != state.mirrored) glFrontFace(state.mirrored ? GL_CW : GL_CCW);
  state_ = state;
}

void Gpu::Clear(std::optional<glm::vec4> color) {
  // glClear obeys the depth mask, so depth writing must be on or the depth buffer would keep its
  // content.
  Apply({Blend::Opaque, Depth::TestAndWrite, Cull::Back});
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::DrawTriangles(IndexType type, std::size_t first, std::size_t count) {
  if (count == 0) return;
  const bool wide = type == IndexType::U32;
  // With an index buffer bound, the pointer is an offset in bytes, while `first` counts indices: 6
  // becomes 12 for 16-bit indices and 24 for 32-bit ones.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count),
                 wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(first * (wide ? 4 : 2)));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(count / 3);
}

void Gpu::Finish() { glFinish(); }

std::size_t Gpu::Made(GlObjectKind kind) const { return names_->Made(kind); }

GlObject::GlObject(Gpu& gpu, Kind kind)
    : owner_(gpu.names_), name_(gpu.names_->Create(kind)), kind_(kind) {}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
  // Without this test, moving an object onto itself would release a name that it still holds.
  if (this == &other) return *this;
  Release();
  // Moving the weak link empties it in `other`, whose destructor then releases nothing, although
  // its name is still there.
  owner_ = std::move(other.owner_);
  name_ = other.name_;
  kind_ = other.kind_;
  return *this;
}

GlObject::~GlObject() { Release(); }

void GlObject::Release() {
  // Does nothing when the link is empty, after a move, or when the list is gone, after DeleteAll.
  if (const auto owner = owner_.lock()) owner->Release(kind_, name_);
}

}  // namespace corvane
