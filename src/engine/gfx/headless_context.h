#pragma once

namespace corvane {

/// An OpenGL ES 3 context that needs no window, display or GPU. It is current on the thread that
/// made it for as long as it lives; having no framebuffer, it is drawn into off screen.
class HeadlessContext {
 public:
  /// Fails when EGL offers no such context.
  HeadlessContext();
  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace corvane
