/*
 * Eases the editor's camera between fixed head, body and foot views, and renders the outfit
 * preview. A public call picks the target and clears the finished flag; OnUpdate then closes in on
 * it frame by frame until JumpTo sets the exact values. The three velocities carry over from frame
 * to frame and are zeroed only by JumpTo, so a glide that interrupts another bends smoothly
 * towards its new target.
 */
#include "avatar/character_camera.h"

#include "avatar/type_utils.h"
#include "engine/gfx/png.h"
#include "shell/core/user_account.h"

namespace corvane {
namespace {

constexpr float kSmoothTime = 0.2f;
constexpr float kCaptureFieldOfView = 30;
constexpr uint32_t kAvatarMask = 1 << 7;
// The shift binds tighter than the bitwise or, so this is 128 | 512 = 640.
constexpr uint32_t kAvatarAndBackdropMask = kAvatarMask | 1 << 9;

/// Each lens fits its subject between the editor's sheet and its top bar.
CharacterCamera::CameraPosition ViewOf(CameraPosType type) {
  constexpr float x = 2.9802322e-8f;
  if (type == CameraPosType::PosType_Head)
    return {{x, -8.1f, -2.063f}, {13.47f, 0, 0}, {0, 0.05f, 33}};
  if (type == CameraPosType::PosType_Foot)
    return {{x, -8.17f, -2.64f}, {33.7f, 0, 0}, {0, 0.04f, 22}};
  return {{x, -8.17f, -3.87f}, {12.480145f, 0, 0}, {0, 0.192f, 50}};
}

std::optional<CameraPosType> ViewFor(Constant::NodeType slot) {
  using enum Constant::NodeType;
  switch (slot) {
    case HAIRS:
    case HATS:
    case Face:
    case Eye:
    case Nose:
    case Mouth:
    case Eyebrow:
    case Ear:
    case Makeup:
      return CameraPosType::PosType_Head;
    case BODY:
    case TOP:
    case BOTTOM:
    case DRESS:
    case BACKGROUND:
      return CameraPosType::PosType_Body;
    case SHOES:
      return CameraPosType::PosType_Foot;
    default:
      return std::nullopt;
  }
}

}  // namespace

void CharacterCamera::OnInit(const UserData& userData) {
  BaseEntityLogic::OnInit(userData);
  _camera = Object().Get<Camera>();
}

void CharacterCamera::OnUpdate(float seconds, float) {
  if (_isAnimationFinished) return;
  const Vec3 position =
      SmoothDamp(Object().WorldPosition(), _currentCamera.Position, _vecPos, kSmoothTime, seconds);
  const Vec3 angles = SmoothDamp(RotationToEuler(Object().WorldRotation()), _currentCamera.Rotation,
                                 _vecRot, kSmoothTime, seconds);
  // Damping only nears its goal, so near equality of the position ends the glide. Angles and lens
  // are not tested; JumpTo snaps them to their targets along with it.
  if (TypeUtils::AlmostEqual(position, _currentCamera.Position)) return JumpTo(_currentCamera);
  Object().SetWorldPosition(position);
  Object().SetWorldRotation(EulerToRotation(angles));
  if (!_camera) return;
  // Shift and field of view travel as one vector, so a single velocity serves all three numbers.
  const Vec3 lens(_camera->lensShift, _camera->fieldOfView);
  SetLens(SmoothDamp(lens, _currentCamera.Lens, _vecLens, kSmoothTime, seconds));
}

void CharacterCamera::SetLens(Vec3 lens) {
  if (!_camera) return;
  _camera->lensShift = Vec2(lens);
  _camera->fieldOfView = lens.z;
}

void CharacterCamera::GlideTo(CameraPosType type) {
  _cameraPosType = type;
  _currentCamera = ViewOf(type);
  _isAnimationFinished = false;
}

void CharacterCamera::JumpTo(const CameraPosition& view) {
  Object().SetWorldPosition(view.Position);
  Object().SetWorldRotation(EulerToRotation(view.Rotation));
  SetLens(view.Lens);
  _vecPos = _vecRot = _vecLens = Vec3(0);
  _isAnimationFinished = true;
}

void CharacterCamera::MoveCameraByType(Constant::NodeType nodeType) {
  if (const auto view = ViewFor(nodeType)) GlideTo(*view);
}

// The gender plays no part: this glides back to the last kind chosen, even when the camera already
// stands there.
void CharacterCamera::MoveCameraByGender(UserGender) { GlideTo(_cameraPosType); }

void CharacterCamera::ChangeCameraToBody(UserGender, bool withAnimation) {
  GlideTo(CameraPosType::PosType_Body);
  // GlideTo has already set the target and its kind, so the jump only has to finish the move at
  // once.
  if (!withAnimation) JumpTo(_currentCamera);
}

void CharacterCamera::ChangeCameraToHead(UserGender) { GlideTo(CameraPosType::PosType_Head); }

void CharacterCamera::ChangeCameraToFoot(UserGender) { GlideTo(CameraPosType::PosType_Foot); }

// Leaves the stored kind and target alone. After a head view, MoveCameraByGender therefore glides
// back to the head.
void CharacterCamera::MoveToCapturePosition() { JumpTo(ViewOf(CameraPosType::PosType_Body)); }

std::optional<Bytes> CharacterCamera::CaptureImageForCamera() {
  if (!_camera) return std::nullopt;
  ChangeCameraToBody(SignedInUser().gender(), false);
  _camera->mask = kAvatarMask;
  // Has to follow the move to the body view, which sets the field of view to 50 and would
  // overwrite this 30. The lens shift stays that of the body view.
  _camera->fieldOfView = kCaptureFieldOfView;
  Image picture;
  // Without a GL context there is no picture, but the backdrop has to come back all the same.
  const bool rendered = RunGuarded("outfit preview", [&] { picture = _camera->Render(270, 455); });
  _camera->mask = kAvatarAndBackdropMask;
  // The target is the body view by now, so this brings the field of view back from 30 to 50.
  SetLens(_currentCamera.Lens);
  return rendered ? std::optional(EncodePng(picture)) : std::nullopt;
}

}  // namespace corvane
