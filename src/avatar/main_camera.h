#pragma once

#include <string>

#include "avatar/base_entity_logic.h"
#include "engine/canvas/ui_image.h"
#include "engine/gfx/camera.h"

namespace corvane {

/// The camera of the personal show and of gifts, with its backdrop and its own animations.
class MainCamera : public BaseEntityLogic {
 public:
  /// Shows that background decoration, or the common default one when it has no row.
  void SetCameraImage(int bgImageID);
  void PlayCameraAnim(int actionId);

  /// Renders a 540 x 960 picture now and, at the end of the frame, writes it to the next of
  /// "ActionId_1.png", "ActionId_2.png" and so on in `folderName`.
  Routine CaptureImageForCamera();

  void OnShow(const UserData& userData) override;

  Ref<UiImage> cameraImage;
  Ref<Camera> cameraCom;
  std::string fileName;
  std::string folderName = "Screenshots";

 private:
  int captureNum = 0;
};

}  // namespace corvane
