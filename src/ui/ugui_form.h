#pragma once

#include <vector>

#include "engine/canvas/canvas.h"
#include "framework/form_logic.h"

namespace corvane {

/// The base of every form: its own sorting canvas, a fade-in when it opens or resumes, and closing
/// at once, after a fade or by a tap beside it. An override calls the base's step first.
class UGuiForm : public FormLogic {
 public:
  static constexpr int DepthFactor = 100;
  static constexpr float FadeTime = 0.1f;

  /// A tap that hits none of the form's own widgets closes it.
  bool closeOnClickBlank = false;

  /// The sorting order of its canvas: now, and as the template gave it.
  int Depth() const { return m_CachedCanvas->sortingOrder; }
  int OriginalDepth() const { return originalDepth_; }

  /// Stops every routine of the form, and closes it now or after fading out.
  void Close(bool ignoreFade = true);
  /// Closes the form unless the pointer is over one of its widgets.
  void CheckGuiRaycastObjects();
  void PlayUISound(int uiSoundId);

  void Describe(Fields& fields) override;
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& /*userData*/) override { FadeIn(); }
  void OnClose(bool /*shuttingDown*/, const UserData& /*userData*/) override {
    click_state = false;
  }
  void OnResume() override { FadeIn(); }
  void OnUpdate(float seconds, float unscaledSeconds) override;
  void OnDepthChanged(int groupDepth, int depthInGroup) override;

 private:
  void FadeIn();
  Routine FadeOutAndClose();

  Ref<Canvas> m_CachedCanvas;
  Ref<AlphaGroup> m_CanvasGroup;
  std::vector<Canvas*> m_CachedCanvasContainer;  // Kept between depth changes for its capacity.
  bool click_state = false;
  int originalDepth_ = 0;
};

}  // namespace corvane
