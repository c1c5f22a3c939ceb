/*
 * Runs an avatar's life as an entity: OnInit wires up the part wearer, OnShow shrinks the avatar
 * to nothing and subscribes to entity and asset events, and OnHide ends the subscriptions and
 * hides the parts. In between, Wear connects a presenter whose selections reach OnItemSelect and
 * OnFirstLoad; these fill the slot map that the lookups here read. OnUpdate turns the avatar by
 * dragging.
 */
#include "avatar/character_base.h"

#include <algorithm>
#include <cmath>

#include "avatar/character_ext.h"
#include "avatar/pinch_model_base.h"
#include "data/assert_component.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/input.h"
#include "engine/scene/layers.h"
#include "engine/scene/screen.h"
#include "shell/core/game_entry.h"

namespace corvane {
namespace {

// Looked up at compile time, so a layer name that does not exist fails to build.
constexpr int kTransformLayer = *FindLayer("CharacterTransform");
constexpr float kDegreesPerScreenWidth = 270;
/// Degrees a second: a finger that moves more slowly turns nothing.
constexpr float kDragFriction = 5;

}  // namespace

void CharacterBase::OnInit(const UserData& userData) {
  BaseEntityLogic::OnInit(userData);
  Layer = *FindLayer("Player");
  _characterExt = Object().Get<CharacterExt>();
  CharacterAnimation = corvane::CharacterAnimation(CachedAnimation);
  _drapixAvatar = Object().Add<PartWearer>();
  // Attaching a part in PutOn leads to OnDrapixAttached, which enters it in the slot map.
  _drapixAvatar->attached.Add(WhileAlive(&CharacterBase::OnDrapixAttached));
  _drapixAvatar->detached.Add(WhileAlive(&CharacterBase::OnDrapixDetach));
}

void CharacterBase::OnShow(const UserData& userData) {
  BaseEntityLogic::OnShow(userData);
  // Read after the base call, which may reset the scale, and before the zeroing below, because
  // RevealWhenDressed restores this value.
  _originLocalScale = Object().LocalScale();
  Object().SetLocalScale(Vec3(0));
  if (const auto single = userData.As<CharacterSingleData>()) Layer = single->Layer;
  // Tested last, so "Profile" wins for a record that passes both tests.
  if (userData.As<CharacterShopData>()) Layer = *FindLayer("Profile");
  FaceCamera();

  AssertComponent& loader = GameEntry::Assert();
  subscriptions_.push_back(GameEntry::Event().Subscribe(this, &CharacterBase::OnShowEntitySuccess));
  subscriptions_.push_back(GameEntry::Event().Subscribe(this, &CharacterBase::OnShowEntityFailure));
  subscriptions_.push_back(loader.LoadAssetSuccess.Subscribe(
      std::bind_front(&CharacterBase::OnLoadAssetSuccessCallBack, this)));
  subscriptions_.push_back(loader.LoadAssetFailure.Subscribe(
      std::bind_front(&CharacterBase::OnLoadAssetFailureCallBack, this)));
}

void CharacterBase::OnHide(bool) {
  // Subscriptions go first, so the teardown raises no handler here. RemovePart takes the slot out
  // of the map even when its part is gone, so the loop ends.
  subscriptions_.clear();
  while (!_decLogics.empty()) RemovePart(_decLogics.begin()->first);
  // The map is emptied before the loop, so nothing that Hide sets off can change it during the
  // iteration.
  for (const auto& [slot, request] : std::exchange(partRequests_, {}))
    GameEntry::Entity().Hide(request.entityId);
  for (const int entityId : std::exchange(supersededParts_, {})) GameEntry::Entity().Hide(entityId);
}

void CharacterBase::OnUpdate(float seconds, float) {
  const Input& input = Service<Input>();
  const bool pinching = input.Touches().size() > 1;
  if (!rolateEnable || !input.PointerHeld() || pinching || !IsDragOverTurningArea()) return;
  // On a screen 1080 wide, a move of 20 gives 5 degrees; a frame of 0.02 s takes off 0.1, leaving
  // 4.9. The sign is put back afterwards, so both directions lose the same amount.
  const float moved =
      input.PointerDelta().x / static_cast<float>(Service<Screen>().width) * kDegreesPerScreenWidth;
  const float x_axle =
      std::copysign(std::max(std::abs(moved) - kDragFriction * seconds, 0.f), moved);
  Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(-x_axle, kUp));
}

bool CharacterBase::IsDragOverTurningArea() {
  SceneObject* hit = TopUiHit(Service<Input>().PointerPosition());
  if (!hit) return false;
  // The widget that would handle the event decides, not the picture or label on top of it; without
  // a handler the hit object's own layer counts.
  const SceneObject* handler = FindEventHandler(*hit);
  return (handler ? *handler : *hit).layer == kTransformLayer;
}

void CharacterBase::Wear(PinchSinglePresent& presenter, UserGender gender, bool useBSModel,
                         std::string_view countryCode, std::shared_ptr<UserWearingData> outfit) {
  // Both handlers are in place before LoadWearingData, so selections raised during that call are
  // not lost. They stay subscribed until OnHide.
  subscriptions_.push_back(
      presenter.OnItemSelect.Subscribe(std::bind_front(&CharacterBase::OnItemSelect, this)));
  subscriptions_.push_back(
      presenter.FirstLoadList.Subscribe(std::bind_front(&CharacterBase::OnFirstLoad, this)));
  presenter.LoadWearingData(
      gender, useBSModel, countryCode,
      *PinchModelBase::OrDefault(std::move(outfit), gender, useBSModel, countryCode));
}

void CharacterBase::FaceCamera() { Object().SetWorldRotation(AngleAxis(180, kUp)); }

SceneObject* CharacterBase::FindBone(std::string_view name) const {
  const SceneObject* skeleton = Object().FindChild("Bip001");
  return skeleton ? FindChildRecursion(*skeleton, name) : nullptr;
}

CharacterDec* CharacterBase::WornPart(Constant::NodeType slot) const {
  const auto found = _decLogics.find(slot);
  return found == _decLogics.end() ? nullptr : found->second.Get();
}

std::vector<SkinnedMeshRenderer*> CharacterBase::RenderersOf(Constant::NodeType slot,
                                                             std::string_view namePart) const {
  std::vector<SkinnedMeshRenderer*> found;
  if (const CharacterDec* part = WornPart(slot)) {
    for (const auto& renderer : part->Parts->Renderers()) {
      if (Contains(renderer->Object().name, namePart)) found.push_back(renderer.Get());
    }
  }
  return found;
}

}  // namespace corvane
