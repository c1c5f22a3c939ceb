/*
 * Moves the live camera along a straight track between a far and a near point that depend on the
 * user's gender. A pinch, read every frame, and the slider both end in `ChangeScaleByOffset`, and
 * both keep `_oldValue` up to date so that the two controls agree.
 */
#include "shows/live_broadcast.h"

#include <algorithm>
#include <utility>

#include "avatar/character_live.h"
#include "avatar/decorations.h"
#include "data/set_texture_extensions.h"
#include "engine/core/services.h"
#include "engine/scene/fields.h"
#include "shell/core/user_account.h"

namespace corvane {
namespace {

constexpr float kFieldOfView = 9.8f;
// Fits the length of both tracks: on the male one the height rises by 0.37 at 0.00037 a pixel,
// which is 1000 pixels. A track with another length needs its `perPixel` adapted.
constexpr float kPixelsPerSlider = 1000;

constexpr Vec3 _meleInnitialPos{0, 1.1f, -16.06f};
constexpr Vec3 _femaleInnitialPos{0, 1.1f, -14.23f};

/// The way along which the camera zooms.
struct ZoomTrack {
  Vec3 farthest;
  Vec3 nearest;
  Vec3 perPixel;
};

ZoomTrack UsersTrack() {
  if (SignedInUser().gender() == UserGender::Male)
    return {_meleInnitialPos, {0, 1.47f, -6.2f}, {0, 0.00037f, 0.01f}};
  return {_femaleInnitialPos, {0, 1.4f, -6.0f}, {0, 0.0003f, 0.0082f}};
}

struct LiveScene {
  Ref<LiveBroadcast> _liveSceneInstence;
};

}  // namespace

LiveBroadcast* LiveBroadcast::GetInstence() {
  return Service<LiveScene>()._liveSceneInstence.Get();
}

void LiveBroadcast::SetCharacterLive(CharacterLive& character) { _characterLive = character; }

void LiveBroadcast::SetCameraImage(int bgImageID) {
  SetTextureExtensions::SetSpriteByResources(*cameraImage, BackgroundTexturePath(bgImageID));
}

Vec3 LiveBroadcast::GetInitialPostion() { return UsersTrack().farthest; }

void LiveBroadcast::ResetCamera() { liveCamera->Object().SetLocalPosition(GetInitialPostion()); }

void LiveBroadcast::ChangeTransform() {
  const auto touches = Service<Input>().Touches();
  if (!_characterLive || touches.size() < 2) return pinch_.reset();
  const Touch &first = touches[0], &second = touches[1];
  // Stores this frame's fingers and takes out the last frame's, so the offset covers one frame.
  const std::optional<Pinch> old = std::exchange(pinch_, Pinch{first, second});
  // Another pair of fingers begins another pinch, or the camera would jump.
  if (!old || second.phase == TouchPhase::Began || old->oldTouch1.id != first.id ||
      old->oldTouch2.id != second.id)
    return;
  // Spreading the fingers from 300 to 350 pixels gives 50: the slider value rises by 0.05 and the
  // male track's camera moves 0.5 along z.
  const float offset = glm::distance(first.position, second.position) -
                       glm::distance(old->oldTouch1.position, old->oldTouch2.position);
  ChangeScaleByOffset(offset);
  _oldValue = std::clamp(_oldValue + offset / kPixelsPerSlider, 0.f, 1.f);
}

void LiveBroadcast::TestScale(float value) {
  // Going from 0.2 to 0.5 gives an offset of 300 pixels. The exchange stores the new value, so the
  // next call measures from there.
  ChangeScaleByOffset((value - std::exchange(_oldValue, value)) * kPixelsPerSlider);
}

// The clamp works on each axis by itself, so `farthest` must not exceed `nearest` on any axis.
// Past either end the camera stays put.
void LiveBroadcast::ChangeScaleByOffset(float offset) {
  const ZoomTrack track = UsersTrack();
  SceneObject& camera = liveCamera->Object();
  camera.SetLocalPosition(
      glm::clamp(camera.LocalPosition() + track.perPixel * offset, track.farthest, track.nearest));
}

void LiveBroadcast::Describe(Fields& fields) {
  fields.Add("liveCamera", liveCamera);
  fields.Add("cameraImage", cameraImage);
}

// A scene that starts later replaces the earlier one as the instance that the overlay finds.
void LiveBroadcast::OnStart() {
  Service<LiveScene>()._liveSceneInstence = this;
  liveCamera->fieldOfView = kFieldOfView;
  ResetCamera();
}

}  // namespace corvane
