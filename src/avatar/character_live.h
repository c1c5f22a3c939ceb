#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "avatar/character_base.h"
#include "avatar/face_frame.h"

namespace corvane {

enum class BSBoneType { BT_Body = 0, BT_Neck = 1, BT_Head = 2 };

/// The tracked shapes of one mesh: those named with a prefix, "blendshape.A" and 01 to 52.
class BlendShape {
 public:
  explicit BlendShape(SkinnedMeshRenderer& renderer);

  void Apply(const FaceWeights& weights) const;

 private:
  struct Driven {
    size_t shape;
    size_t element;
  };

  Ref<SkinnedMeshRenderer> skm;
  std::vector<Driven> bsNameDic;
};

/// The broadcaster's avatar, whose face and head follow the host's face frames and return to
/// neutral half a second after the last.
class CharacterLive : public CharacterBase {
 public:
  /// Turns the head by the frame's angles, and drives the shapes when it has weights.
  void ShapeCharacterByTransfromData(const FaceFrame& frame);
  /// Nothing until the head, the eyebrows and the eyelashes all have shapes to drive.
  void ShapeCharacterByBSData(const FaceWeights& weights);
  void ResetBlendShape();
  void ResetCharacterRotation();

  void OnShow(const UserData& userData) override;
  void OnLateFrame() override;

  std::shared_ptr<CharacterSingleData> EntityData;

 protected:
  void OnDecLoadFinished() override;

 private:
  static constexpr double _reshapeInterval = 0.5;

  PinchSinglePresent _pinchEntityPresent;
  std::map<Constant::BSType, BlendShape> _blendShapeData;
  std::map<BSBoneType, Ref<SceneObject>> _boneTransfroms;
  Vec3 _curRotation{0};                   // From yaw, roll and pitch.
  std::optional<double> _lastBSDataTime;  // Absent while the face is neutral.
};

}  // namespace corvane
