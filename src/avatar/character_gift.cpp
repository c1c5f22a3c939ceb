/*
 * Shows a gift's avatar, loads the effects it carries and relays the events of its clips. OnShow
 * starts the dressing; once that ends, OnDecLoadFinished asks for the extra parts and effects, and
 * each effect's arrival is counted and then placed on its bones. The last arrival calls
 * OnLoadFinished, while a failure goes to the gift's player instead. Placed instances are kept by
 * effect id, which is how clip events and OnHide find them.
 */
#include "avatar/character_gift.h"

#include "avatar/entity_extension.h"
#include "avatar/gift_events.h"
#include "avatar/scene_context.h"
#include "data/assert_component.h"
#include "data/asset_utility.h"
#include "data/tables.h"
#include "engine/core/log.h"
#include "engine/gfx/particle_emitter.h"
#include "engine/scene/fields.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"

namespace corvane {
namespace {

// "hands" gives two bones and so two instances of one effect. An unknown name gives none: the
// effect still counts as loaded but is placed nowhere.
std::vector<std::string_view> BonesFor(std::string_view bodyParts) {
  if (bodyParts == "hands") return {"inhand_L", "inhand_R"};
  if (bodyParts == "hand_l") return {"inhand_L"};
  if (bodyParts == "hand_r") return {"inhand_R"};
  if (bodyParts == "body") return {"back"};
  return {};
}

}  // namespace

/// The user data of an effect's load. The entity id tells the avatars apart, since someone may send
/// a gift to themselves.
struct CharacterGift::EffectParma : UserData::Record {
  int entityId = 0;
  std::string uid;
  // Not owned: the row has to outlive the load.
  const DRGiftPoseEffectCfg* dRGiftPoseEffectCfg = nullptr;
  bool isPlayAwake = false;
};

void CharacterGift::Describe(Fields& fields) {
  fields.AddHandler("OnAnimCompete", &CharacterGift::OnAnimCompete);
  fields.AddHandler("OnPlayEffectEvent", &CharacterGift::OnPlayEffectEvent);
}

void CharacterGift::OnShow(const UserData& userData) {
  CharacterBase::OnShow(userData);
  // OnDecLoadFinished reads this record, so it is set before the dressing starts.
  EntityData = RequireRecord<CharacterGiftData>();
  Wear(_pinchEntityPresent, EntityData->Gender, false, SignedInUser().countryCode,
       EntityData->WearingData);
}

void CharacterGift::OnDecLoadFinished() {
  // The extra parts are not waited for; the finish count covers effects only.
  for (const int decId : EntityData->ExtraList)
    EntityExtension::ShowCharacterDec(decId, Id(), Layer, "");
  Object().SetLocalScale(Vec3(0));
  if (!EntityData->EffectList) return;
  // An empty list has no load whose arrival could report the end, so it is reported here. With no
  // list at all, OnLoadFinished is not called.
  if (EntityData->EffectList->empty() && OnLoadFinished) OnLoadFinished(*this);
  for (const DRGiftPoseEffectCfg* config : *EntityData->EffectList) {
    // Asked again for each effect, since a failure reported by an earlier one reaches the player,
    // which may hide the avatar.
    if (IsShown()) LoadEffect(*config);
  }
}

void CharacterGift::LoadEffect(const DRGiftPoseEffectCfg& config) {
  LogInfo("jox  for  {} {}", EntityData->Uid, config.EffectId);
  const auto* row = FindRow<DRCharacterEffect>(config.EffectId);
  if (!row) {
    LogError("there is no CharacterEffect row {}", config.EffectId);
    // A missing row adds nothing to the count. With three effects and one row missing it stops at
    // 2, so the player hears of the failure and OnLoadFinished stays silent.
    return ReportFailure();
  }
  const auto parma = std::make_shared<EffectParma>();
  parma->entityId = Id();
  parma->uid = EntityData->Uid;
  parma->dRGiftPoseEffectCfg = &config;
  parma->isPlayAwake = config.IsPlayAwake;
  GameEntry::Assert().LoadAssert(AssetUtility::GetEffectTemplate(row->AssetName, row->UpdateType),
                                 AssetTypeOf<ObjectTemplate>(), parma);
}

void CharacterGift::OnLoadAssetSuccessCallBack(const AssertLoadSuccessEventArgs& load) {
  CharacterBase::OnLoadAssetSuccessCallBack(load);
  const auto parma = load.userdata.As<EffectParma>();
  // Loads without this record are not effects, and another entity id means another avatar's
  // effect.
  if (!parma || parma->entityId != Id()) return;
  // With two effects, the second arrival reports the end. The handler may hide the avatar, which
  // is why IsShown is asked only afterwards.
  if (++_effectLoadFinishCount == EntityData->EffectList->size() && OnLoadFinished)
    OnLoadFinished(*this);
  if (const auto* effect = dynamic_cast<const ObjectTemplate*>(load.asset.get());
      effect && IsShown())
    PlaceEffect(*effect, *parma);
}

void CharacterGift::PlaceEffect(const ObjectTemplate& effect, const EffectParma& parma) {
  const DRGiftPoseEffectCfg& config = *parma.dRGiftPoseEffectCfg;
  for (const std::string_view bone : BonesFor(config.BodyParts)) {
    SceneObject& instance = effect.Instantiate(FindBone(bone));
    instance.SetLocalTransform(config.OffSetPos, EulerToRotation(config.OffSetRotation),
                               config.OffSetScale);
    effectDic[config.EffectId].emplace_back(instance);
    if (parma.isPlayAwake) instance.Require<ParticleEmitter>().Play();
  }
}

void CharacterGift::OnHide(bool shuttingDown) {
  CharacterBase::OnHide(shuttingDown);
  // One whose bone is missing stands in the world on its own, and would outlive the avatar.
  for (const auto& [effectId, instances] : effectDic) {
    for (const Ref<SceneObject>& instance : instances) {
      // A reference may be empty by now, if its object has already gone.
      if (instance) instance->Destroy();
    }
  }
}

// Every avatar hears of every failure: those of the other gifts on screen too. Only one of its own
// loads, told by their user data, is a failure of this gift.
void CharacterGift::OnLoadAssetFailureCallBack(const AssertLoadFailueEventArgs& load) {
  const auto parma = load.userdata.As<EffectParma>();
  // Worked out before the base class handles the failure, since that may change what AwaitsMakeup
  // answers.
  const bool own = (parma && parma->entityId == Id()) || AwaitsMakeup(load.userdata);
  CharacterBase::OnLoadAssetFailureCallBack(load);
  if (own) ReportFailure();
}

void CharacterGift::ReportFailure() {
  // The cast gives null when the player has gone, and then nobody is told.
  if (auto* player = dynamic_cast<GiftPlayer*>(EntityData->liveGiftForm.Get()))
    player->OnAvatarLoadFailed();
}

void CharacterGift::OnAnimCompete() {
  LogInfo("jox OnAnimCompete: ");
  GameEntry::Event().Fire(AnimOnCompeteEvent{Object()});
}

// "12|inhand_L|play" starts effect 12 on the left hand. Pieces after the third are ignored.
void CharacterGift::OnPlayEffectEvent(const std::string& parameter) {
  const std::vector<std::string_view> pieces = Split(parameter, '|');
  if (pieces.size() < 3) Fail("the clip event '{}' is not \"effect|target|action\"", parameter);
  const std::string_view target = pieces[1], action = pieces[2];
  LogInfo("jox OnPlayEffectEvent: {}{}{}", pieces[0], target, action);
  const int effectId = ParseInt(pieces[0]);
  if (target == "scene") return GameEntry::Event().Fire(AnimOnPlayKEvent{Object(), effectId});

  // An id with no instances gets an empty list here, so its event does nothing.
  for (const Ref<SceneObject>& instance : effectDic[effectId]) {
    // The target matches any part of the bone's name, so "inhand" fits both hands. "stop" then
    // clears both, while "play" returns after starting the first idle one.
    if (!instance->Parent() || !Contains(instance->Parent()->name, target)) continue;
    auto& particles = instance->Require<ParticleEmitter>();
    if (action == "stop") particles.StopAndClear();
    if (action == "play" && !particles.IsPlaying()) {
      LogInfo("jox PlayParticleEffect: {}", pieces[0]);
      return particles.Play();
    }
  }
}

void CharacterAnimationControl(Animator& animator) {
  GameEntry::Event().Fire(AnimOnCompeteEvent{animator.Object()});
}

}  // namespace corvane
