/*
 * Makes an OpenGL ES 3 context without any surface through EGL's surfaceless platform, and keeps
 * it current until destroyed.
 */
#include "engine/gfx/headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>

#include "engine/core/error.h"

namespace corvane {

HeadlessContext::HeadlessContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
  if (eglInitialize(display_, nullptr, nullptr) != EGL_TRUE) {
    Fail("EGL has no headless display (error {:#x})", eglGetError());
  }
  constexpr std::array<EGLint, 3> kAttributes = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // eglCreateContext makes a context for the API bound on this thread, so this must come first.
  eglBindAPI(EGL_OPENGL_ES_API);
  context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes.data());
  if (context_ == EGL_NO_CONTEXT ||
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) != EGL_TRUE) {
    // Read before the clean-up, whose own EGL call would replace the error.
    const EGLint error = eglGetError();
    eglDestroyContext(display_, context_);
    Fail("EGL has no headless OpenGL ES 3 context (error {:#x})", error);
  }
}

// The display is the process's, shared with other contexts, so it stays initialised.
HeadlessContext::~HeadlessContext() {
  // Another context may have become current since, and must stay so.
  if (eglGetCurrentContext() == context_) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  eglDestroyContext(display_, context_);
}

}  // namespace corvane
