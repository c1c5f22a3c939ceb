/*
 * Drives an avatar's face and upper body from tracked frames. Morph weights are applied as a frame
 * arrives, while the head's rotation is stored and added to the bones in each late frame. The time
 * of the last frame links the two: while it is empty nothing is added, and when it grows too old
 * the face returns to rest. The meshes are gathered once dressing ends, so weights that come
 * earlier have no effect.
 */
#include "avatar/character_live.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace corvane {
namespace {

using Constant::BSType;
using Constant::NodeType;

// The sine bounds the offset at 70 either way: 30 degrees give 35, 90 give 70, and -30 give -35.
float HeadOffset(double degrees) {
  return static_cast<float>(70 * std::sin(glm::radians(degrees)));
}

}  // namespace

BlendShape::BlendShape(SkinnedMeshRenderer& renderer) : skm(renderer) {
  constexpr std::string_view kMark = "blendshape.A";
  const auto shapes = renderer.MorphTargets();
  for (size_t shape = 0; shape < shapes.size(); ++shape) {
    const std::string_view name = shapes[shape].name;
    const size_t at = name.find(kMark);
    // The mark needs some text before it; a name that starts with it is skipped.
    if (at == 0 || at == name.npos) continue;
    const int number = TryParseInt(name.substr(at + kMark.size(), 2)).value_or(0);
    // Names count from 1 and elements from 0, so "faceblendshape.A07" drives element 6. The range
    // check keeps Apply from reading outside the weights.
    if (number >= 1 && number <= static_cast<int>(Constant::BSLocation::Count))
      bsNameDic.push_back({shape, static_cast<size_t>(number - 1)});
  }
}

void BlendShape::Apply(const FaceWeights& weights) const {
  if (!skm) return;
  // Weights are scaled by 100 for the renderer: 0.5 becomes 50.
  for (const Driven& driven : bsNameDic)
    skm->SetMorphWeight(driven.shape, weights[driven.element] * 100);
}

void CharacterLive::OnShow(const UserData& userData) {
  CharacterBase::OnShow(userData);
  EntityData = RequireRecord<CharacterSingleData>();
  Wear(_pinchEntityPresent, EntityData->Gender, EntityData->useBSModel, EntityData->countryCode,
       EntityData->WearingData);
  rolateEnable = true;
  _boneTransfroms = {{BSBoneType::BT_Neck, FindBone("Bip001 Neck")},
                     {BSBoneType::BT_Body, FindBone("Bip001 Spine")},
                     {BSBoneType::BT_Head, FindBone("Bip001 Head")}};
}

void CharacterLive::OnDecLoadFinished() {
  // Dressing can replace renderers, so the old entries are dropped first.
  _blendShapeData.clear();
  const auto file = [this](BSType kind, NodeType part, std::string_view name) {
    for (SkinnedMeshRenderer* renderer : RenderersOf(part, name)) {
      if (!renderer->MorphTargets().empty())
        _blendShapeData.insert_or_assign(kind, BlendShape(*renderer));
    }
  };
  file(BSType::BS_Head, NodeType::BODY, "body_head_base");
  file(BSType::BS_Eyelash, NodeType::BODY, "body_eyelash");
  file(BSType::BS_Eyebrow, NodeType::BODY, "body_eyebrow");
  // Filed after the body's own eyebrows, so a worn eyebrow part with morph targets takes their
  // place.
  file(BSType::BS_Eyebrow, NodeType::Eyebrow, "body_eyebrow");
}

void CharacterLive::ShapeCharacterByTransfromData(const FaceFrame& frame) {
  // A frame without weights still renews the time, so the face keeps its last shape.
  _lastBSDataTime = Service<Time>().now;
  _curRotation = {HeadOffset(frame.headYaw), HeadOffset(-frame.headRoll),
                  HeadOffset(-frame.headPitch)};
  if (frame.weights) ShapeCharacterByBSData(*frame.weights);
}

void CharacterLive::ShapeCharacterByBSData(const FaceWeights& weights) {
  // Head, eyelashes and eyebrows are the three kinds filed; until all are there, none moves.
  if (_blendShapeData.size() < 3) return;
  for (const auto& [kind, mesh] : _blendShapeData) mesh.Apply(weights);
}

void CharacterLive::ResetBlendShape() {
  _curRotation = Vec3(0);
  ShapeCharacterByBSData({});
}

void CharacterLive::ResetCharacterRotation() { Object().SetLocalEuler({0, 180, 0}); }

void CharacterLive::OnLateFrame() {
  if (!_lastBSDataTime) return;
  if (Service<Time>().now - *_lastBSDataTime > _reshapeInterval) {
    // Clearing the time makes the reset happen once; later frames return at the top until new data
    // comes.
    _lastBSDataTime.reset();
    return ResetBlendShape();
  }
  // The animation has just rewritten these bones, so the offset does not pile up.
  for (const auto& [type, bone] : _boneTransfroms) {
    // Neck and head take half the offset each and the body a quarter: 35 becomes 17.5, 17.5 and
    // 8.75. A bone the model lacks is skipped.
    if (bone)
      bone->SetLocalEuler(bone->LocalEuler() +
                          _curRotation * (type == BSBoneType::BT_Body ? 0.25f : 0.5f));
  }
}

}  // namespace corvane
