#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "avatar/character_base.h"
#include "engine/scene/object_template.h"

namespace corvane {

/// An avatar in a gift. It stays at scale zero until the gift's player shows it, carries the gift's
/// effects on its bones, and answers the events of the gift's clips.
class CharacterGift : public CharacterBase {
 public:
  /// A clip event: fires `AnimOnCompeteEvent`.
  void OnAnimCompete();
  /// A clip event: "effect id|target|action". The target "scene" fires `AnimOnPlayKEvent`; any
  /// other is part of a bone's name, whose effect is told to "play" or "stop". Throws for another
  /// form.
  void OnPlayEffectEvent(const std::string& parameter);

  /// A gift avatar has no such point.
  SceneObject* GetCameraFollowTransform() const { return nullptr; }

  void Describe(Fields& fields) override;
  void OnShow(const UserData& userData) override;
  void OnHide(bool shuttingDown) override;

  std::shared_ptr<CharacterGiftData> EntityData;
  /// The avatar is dressed, and its effects have loaded.
  std::function<void(CharacterGift&)> OnLoadFinished;

 protected:
  void OnDecLoadFinished() override;
  void OnLoadAssetSuccessCallBack(const AssertLoadSuccessEventArgs& load) override;
  void OnLoadAssetFailureCallBack(const AssertLoadFailueEventArgs& load) override;

 private:
  struct EffectParma;

  void LoadEffect(const DRGiftPoseEffectCfg& config);
  void PlaceEffect(const ObjectTemplate& effect, const EffectParma& parma);
  void ReportFailure();

  std::map<int, std::vector<Ref<SceneObject>>> effectDic;
  PinchSinglePresent _pinchEntityPresent;
  size_t _effectLoadFinishCount = 0;
};

/// The state behaviour that gift states name: leaving one fires `AnimOnCompeteEvent`.
void CharacterAnimationControl(Animator& animator);

}  // namespace corvane
