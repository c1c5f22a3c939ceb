/*
 * Binds, copies and reads framebuffers, and makes the renderbuffer-backed targets that pictures
 * are drawn into. Multisampled drawing is resolved by `CopyTo` into a target with one sample a
 * pixel, which `Read` can then turn into an Image. Most of these calls change the framebuffer
 * binding, so callers bind what they need before they draw.
 */
#include "engine/gfx/gpu_target.h"

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/core/error.h"

namespace corvane {
Framebuffer Framebuffer::Current(Gpu&, glm::ivec2 size) {
  GLint name = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &name);
  return {static_cast<unsigned>(name), size};
}

// Leaves this framebuffer bound, whatever the answer.
bool Framebuffer::Exists(Gpu& gpu) const {
  Bind(gpu);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void Framebuffer::Bind(Gpu&) const {
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  glViewport(0, 0, size.x, size.y);
}

bool Framebuffer::CopyTo(Gpu& gpu, const Framebuffer& destination) const {
  glGetError();  // An earlier error is not this copy's.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.name);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  const bool copied = glGetError() == GL_NO_ERROR;
  // The blit needed separate read and draw bindings; this points both at the destination and sets
  // the viewport.
  destination.Bind(gpu);
  return copied;
}

Image Framebuffer::Read(Gpu& gpu) const {
  Image image(size.x, size.y);
  Bind(gpu);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  // GL returns the bottom row first, while an Image starts with the top one.
  image.FlipRows();
  Unpremultiply(image.Pixels());
  return image;
}

int GpuTarget::Samples() {
#ifdef __aarch64__
  // On arm64, Mesa's software rasteriser crashes in its multisampled depth test (seen in 22.3).
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer && std::string_view(renderer).starts_with("llvmpipe")) return 0;
#endif
  return 4;  // Every OpenGL ES 3 device offers this many.
}

Framebuffer GpuTarget::Get(Gpu& gpu, glm::ivec2 size) {
  if (!framebuffer_ || size != size_) {
    // Set before the attachments are made, because Attach takes their size from it.
    size_ = size;
    framebuffer_ = GlObject(gpu, GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    color_ = Attach(gpu, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    if (kind_ == Kind::Multisampled)
      depth_ = Attach(gpu, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // Emptied so that the next Get tries again instead of returning an incomplete framebuffer of
      // the same size.
      framebuffer_ = {};
      Fail("cannot make a render target of {} x {} pixels", size.x, size.y);
    }
  }
  return {framebuffer_.Name(), size_};
}

// Works on the framebuffer bound at the time. The caller must keep the returned object, as
// dropping it gives the storage up for deletion.
GlObject GpuTarget::Attach(Gpu& gpu, unsigned attachment, unsigned format) const {
  GlObject buffer(gpu, GlObject::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind_ == Kind::Multisampled ? Samples() : 0,
                                   format, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  return buffer;
}

}  // namespace corvane
