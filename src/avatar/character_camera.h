#pragma once

#include <optional>

#include "avatar/base_entity_logic.h"
#include "engine/core/text.h"
#include "engine/gfx/camera.h"

namespace corvane {

enum class CameraPosType { PosType_Body = 0, PosType_Head = 1, PosType_Foot = 2 };

/// The editor's camera. It glides between three views, which are the same for both genders.
class CharacterCamera : public BaseEntityLogic {
 public:
  /// In the world; Euler degrees.
  struct CameraPosition {
    Vec3 Position{0};
    Vec3 Rotation{0};
    /// The lens shift in x and y, and the field of view.
    Vec3 Lens{0};
  };

  /// Glides to the view in which that slot is edited; a slot without one changes nothing.
  void MoveCameraByType(Constant::NodeType nodeType);
  /// Glides to the present kind of view.
  void MoveCameraByGender(UserGender gender);
  void ChangeCameraToBody(UserGender gender, bool withAnimation);
  void ChangeCameraToHead(UserGender gender);
  void ChangeCameraToFoot(UserGender gender);
  /// Jumps to the body view.
  void MoveToCapturePosition();

  Camera* GetCamera() const { return _camera.Get(); }

  /// Jumps to the body view, and gives the avatar alone as a 270 x 455 PNG; none without a camera.
  std::optional<Bytes> CaptureImageForCamera();

  void OnInit(const UserData& userData) override;
  void OnUpdate(float seconds, float unscaledSeconds) override;

 private:
  void GlideTo(CameraPosType type);
  void JumpTo(const CameraPosition& view);
  void SetLens(Vec3 lens);

  CameraPosType _cameraPosType = CameraPosType::PosType_Body;
  CameraPosition _currentCamera;
  bool _isAnimationFinished = true;
  Vec3 _vecPos{0};
  Vec3 _vecRot{0};
  Vec3 _vecLens{0};
  Ref<Camera> _camera;
};

}  // namespace corvane
