#pragma once

#include <optional>

#include "engine/canvas/ui_image.h"
#include "engine/gfx/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/input.h"

namespace corvane {

class CharacterLive;

/// The live scene's camera, its backdrop and the zoom.
class LiveBroadcast final : public Component {
 public:
  /// The one of the loaded live scene; null while none is loaded.
  static LiveBroadcast* GetInstence();

  /// Pinching zooms from now on.
  void SetCharacterLive(CharacterLive& character);
  /// Shows that background decoration, or the common default one when it has no row.
  void SetCameraImage(int bgImageID);

  /// The far end of the zoom, for the signed-in user's gender.
  static Vec3 GetInitialPostion();
  /// Puts the camera there.
  void ResetCamera();

  /// Zooms by the change in the distance of two fingers.
  void ChangeTransform();
  /// Zooms by the change in the slider's value; 0 to 1 is the whole range.
  void TestScale(float value);
  /// Where the slider has to stand for the present zoom, which a pinch changes too.
  float SliderValue() const { return _oldValue; }
  /// Above 0 moves the camera up and towards the avatar. `offset` counts as pixels of a pinch.
  void ChangeScaleByOffset(float offset);

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override { ChangeTransform(); }

  Ref<Camera> liveCamera;
  Ref<UiImage> cameraImage;

 private:
  struct Pinch {
    Touch oldTouch1;
    Touch oldTouch2;
  };

  std::optional<Pinch> pinch_;  // As of the last frame.
  Ref<CharacterLive> _characterLive;
  float _oldValue = 0;
};

}  // namespace corvane
