#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "avatar/character_base.h"
#include "engine/core/json.h"

namespace corvane {

enum class BSBoneType { BT_Body = 0, BT_Neck = 1, BT_Head = 2 };

/// The weights of a face frame, from 0 to 1, in `Constant::BSLocation` order.
using FaceWeights = std::array<float, static_cast<size_t>(Constant::BSLocation::Count)>;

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
  /// Applies one frame: "headYaw", "headRoll", "headPitch" in degrees, and "blendshape". Throws,
  /// and applies nothing, when an angle or weight is not a finite number.
  void ShapeCharacterByTransfromData(const Json& frame);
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
