/*
 * Runs the show camera: OnShow looks up the camera and the backdrop that SetCameraImage and the
 * capture use, so it must come first. A capture renders before it waits for the end of the frame
 * and writes the file after it.
 */
#include "avatar/main_camera.h"

#include "avatar/decorations.h"
#include "data/set_texture_extensions.h"
#include "engine/core/log.h"
#include "engine/gfx/png.h"
#include "engine/io/files.h"

namespace corvane {

void MainCamera::OnShow(const UserData& userData) {
  BaseEntityLogic::OnShow(userData);
  cameraCom = Object().Require<Camera>();
  cameraCom->narrowestAspect = 9.f / 16;  // Poses and gifts are framed for that width.
  cameraImage = Object().GetInChildren<UiImage>();
  // The backdrop stays hidden until SetCameraImage is called.
  cameraImage->Object().SetActive(false);
}

void MainCamera::SetCameraImage(int bgImageID) {
  cameraImage->Object().SetActive(true);
  SetTextureExtensions::SetSpriteByResources(*cameraImage, BackgroundTexturePath(bgImageID));
}

void MainCamera::PlayCameraAnim(int actionId) {
  LogInfo("jox play CameraAnim: {}", actionId);
  CachedAnimation->SetInteger("action", actionId);
}

Routine MainCamera::CaptureImageForCamera() {
  const Ref<MainCamera> self(this);  // The routine may belong to a form that outlives the camera.
  const Image picture = cameraCom->Render(540, 960);
  co_await EndOfFrame{};
  if (!self) co_return;
  const Bytes png = EncodePng(picture);
  LogInfo("jox  CameraCapture");
  // Raised before use, so the first file is ActionId_1.png; each camera object keeps its own
  // count.
  fileName = fmt::format("ActionId_{}.png", ++captureNum);
  WriteFileAtomically(std::filesystem::path(folderName) / fileName, png);
}

}  // namespace corvane
