/*
 * Requests the entities of a gift scene and takes them in as they arrive. ShowEffect finds the
 * pose row and from it requests the two avatars and the scene effects, each under an id from
 * NewEntityId. The answers come later as events, which are matched to this form through Owns. An
 * arrived entity is parented to the stage and sorted by its type. The camera and the two avatars
 * strike their keys off sceneEntityList when they are ready, while an owned entity that fails
 * aborts the gift.
 */
#include <algorithm>
#include <utility>

#include "avatar/character_extension.h"
#include "avatar/character_gift.h"
#include "avatar/main_camera.h"
#include "avatar/scene_effect.h"
#include "data/asset_utility.h"
#include "data/tables.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "shell/core/user_account.h"
#include "shell/link/host_receivers.h"
#include "shows/live_gift_form.h"

namespace corvane {
namespace {

constexpr int kEffectRecordId = -100;

/// What the two wear for the "meet" animation.
struct MeetDecoration {
  int male;
  int female;
};
constexpr MeetDecoration kAnchorsMeetDecoration{40000000, 40000001};
constexpr MeetDecoration kGiversMeetDecoration{40000002, 40000003};

std::vector<int> ExtrasOf(const DRGiftPose& pose, const UserInfo& user, MeetDecoration decoration) {
  // A "meet" pose gives a male anchor {40000000}. Any gender other than Male takes the female
  // piece.
  if (pose.AnimName != "meet") return {};
  return {user.gender == UserGender::Male ? decoration.male : decoration.female};
}

/// The rows of ids joined by "|". Empty pieces and ids without a row are skipped.
GiftEffectList EffectsOf(std::string_view ids) {
  GiftEffectList rows;
  for (const std::string_view id : Split(ids, '|')) {
    // The empty test comes before ParseInt, so "3||7" looks up 3 and 7 only. Order and repeats are
    // kept: "3|3" gives the row twice.
    if (const auto* row = id.empty() ? nullptr : FindRow<DRGiftPoseEffectCfg>(ParseInt(id)))
      rows.push_back(row);
  }
  return rows;
}

}  // namespace

void LiveGiftForm::ShowEffect() {
  const LiveGiftFormData& gift = *_formGiftData;
  pose_ = FindRow<DRGiftPose>(gift.actionId);
  if (!pose_) {
    LogError("jox 礼物动作id不存在");
    // Nothing has been requested yet at this point, so no entity of this gift can still arrive.
    return Abort();
  }
  // Both avatars arrive as CharacterGift, so the anchor's id is kept to tell them apart. An owned
  // one with another id is taken for the giver.
  anchorId_ = RequestAvatar(gift.anchor, ExtrasOf(*pose_, gift.anchor, kAnchorsMeetDecoration),
                            pose_->AnchorEffectCfgId);
  RequestAvatar(gift.giver, ExtrasOf(*pose_, gift.giver, kGiversMeetDecoration),
                pose_->GiverEffectCfgId);
  for (const DRGiftPoseEffectCfg* config : EffectsOf(pose_->SceneEffectCfgId))
    ShowSceneEffect(*config);
}

int LiveGiftForm::RequestAvatar(const UserInfo& user, std::vector<int> extras,
                                std::string_view effectIds) {
  // The outfit of nobody never arrives, and a gift has no time-out.
  if (user.uid.empty()) Fail("gift {} lacks its giver's or its anchor's uid", GiftActionId());
  CharacterExtension::ShowGiftData request(user.uid, this, std::move(extras), EffectsOf(effectIds));
  // The caller gets this id back before the avatar has to be there; later events are matched
  // against it.
  request.EntityId = NewEntityId();
  request.visit = Visit();
  CharacterExtension::ShowCharacterGift(request, {});
  return request.EntityId;
}

void LiveGiftForm::ShowSceneEffect(const DRGiftPoseEffectCfg& config) {
  const auto* effect = FindRow<DRCharacterEffect>(config.EffectId);
  // An effect without a row is left out and the gift goes on, unlike a missing pose, which aborts
  // it.
  if (!effect) return;
  const auto data = std::make_shared<EffectData>(kEffectRecordId, kEffectRecordId);
  data->effectId = config.EffectId;
  data->isPlayWake = config.IsPlayAwake;
  data->offSetPos = config.OffSetPos;
  data->offSetScale = config.OffSetScale;
  data->offSetRota = config.OffSetRotation;
  GameEntry::Entity().Show(
      NewEntityId(), EntityLogicOf<SceneEffect>(),
      AssetUtility::GetEffectTemplate(effect->AssetName, AssetUtility::kUpdateOnUse), "Effect",
      data);
}

void LiveGiftForm::OnShowEntitySuccess(const EntityShown& event) {
  EntityLogic& entity = event.entity;
  if (!Owns(entity.Id())) return;
  entity.Object().SetParent(stage_.Get());
  if (auto* avatar = dynamic_cast<CharacterGift*>(&entity)) {
    (entity.Id() == anchorId_ ? _anchorCharacter : _giverCharacter) = avatar;
    // An avatar's arrival does not end the wait for it. Its key is struck off in OnLoadFinished.
    avatar->OnLoadFinished = WhileAlive(&LiveGiftForm::OnLoadFinished);
  } else if (auto* camera = dynamic_cast<MainCamera*>(&entity)) {
    BindCamera(*camera);
  } else if (auto* effect = dynamic_cast<SceneEffect*>(&entity)) {
    sceneEffects.emplace_back(effect);
    const EffectData& data = *effect->effectData;
    // The offsets are local and set after SetParent, so they count from the stage.
    effect->Object().SetLocalTransform(data.offSetPos, EulerToRotation(data.offSetRota),
                                       data.offSetScale);
  }
}

void LiveGiftForm::BindCamera(MainCamera& camera) {
  StopWaitingFor(EntityKey::mainCamera);
  _mainCamera = camera;
  // Off until the animation starts: an empty stage would cover the broadcast or an older gift.
  camera.cameraCom->SetEnabled(false);
  // The user's own backdrop is set just while a live broadcast receiver runs. In other procedures
  // the camera keeps the image it has.
  if (!GameEntry::Procedure().CurrentAs<LiveBroadcastReceiver>()) return;
  if (const auto outfit = UserWearingData::FromJson(SignedInUser().UserWearing))
    camera.SetCameraImage(outfit->bgImageID);
}

// Every form hears of every failed entity. Its own are those it showed, and the parts of its
// avatars: their decorations and the gift's extra ones.
void LiveGiftForm::OnShowEntityFailure(const EntityShowFailed& event) {
  const auto part = event.userData.As<CharacterDecData>();
  if (Owns(part ? part->FatherID : event.entityId)) Abort();
}

void LiveGiftForm::OnLoadFinished(CharacterGift& avatar) {
  StopWaitingFor(avatar.Id() == anchorId_ ? EntityKey::anchorCharacter : EntityKey::giverCharacter);
}

void LiveGiftForm::StopWaitingFor(std::string_view key) {
  // Removes one entry at most, and a key that is already gone changes nothing, so a repeated
  // report does no harm.
  const auto entry = std::ranges::find(sceneEntityList, key);
  if (entry != sceneEntityList.end()) sceneEntityList.erase(entry);
}

}  // namespace corvane
