#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "shell/link/host_message.h"
#include "ui/ugui_form.h"
#include "ui/webp_player.h"

namespace corvane {

class ProcedureLiveBroadcast;

/// The overlay of the live broadcast: the zoom slider, and a zoom guide that shows once on a
/// device. It opens with its `ProcedureLiveBroadcast`.
class LiveBoardcastForm final : public UGuiForm {
 public:
  void EndGuide();
  /// Shows or hides the zoom slider, and the guide with it unless the guide has ended.
  void ShowZoom(bool shown);

  /// Plays the gift that a show-form message describes, or a test gift for null. Throws, and
  /// changes nothing, when a key is missing or unreadable.
  void OpenGiftUIForm(const HostMessage* dic);

  void OnScaleSliderValueChanged(float value);
  /// Sends the module a test gift as though the host had.
  void GiftBtnClick();

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float seconds, float unscaledSeconds) override;
  void OnClose(bool shuttingDown, const UserData& userData) override;

 private:
  void ShowGuide(bool shown);

  Ref<WebpPlayer> _guideWebp;
  Ref<SceneObject> _textObj;
  Ref<Slider> _scaleSlider;
  Ref<Button> _giftBtn;
  bool _isGuideRunning = false;
  Ref<ProcedureLiveBroadcast> _procedureLive;
};

}  // namespace corvane
