/*
 * Asks the entity system for the five entities on entry and later takes each one up as its shown
 * event arrives, sorted by its type. The calls in between pass the editor's wishes on to whichever
 * entity is there, with the camera's part and the background picture kept for replay. An avatar
 * that arrives gets its loaded callback first, and then its presenter is told to load an outfit.
 * Leaving works from the requested ids, not from the references, so arrival does not matter to it.
 */
#include "editor/pinch_game.h"

#include "avatar/character_back_ground.h"
#include "avatar/character_buff.h"
#include "avatar/character_camera.h"
#include "avatar/character_shop.h"
#include "avatar/entity_extension.h"
#include "editor/procedure_pinch.h"
#include "engine/scene/scene_object.h"
#include "shell/core/user_account.h"

namespace corvane {

void PinchGame::OnEnter() {
  using namespace EntityExtension;
  GameBase::OnEnter();
  // Without a known gender nothing is requested, so the references stay null and `ShotDown` has no
  // ids to hide.
  if (SignedInUser().gender() == UserGender::Unkonw) return;
  entityIds_.push_back(ShowCharacterShop(UserGender::Male));
  entityIds_.push_back(ShowCharacterShop(UserGender::Famale));
  entityIds_.push_back(ShowProp<CharacterBuff, CharacterBuffData>(CharacterBuff::kTypeId));
  entityIds_.push_back(
      ShowProp<CharacterBackGround, CharacterBaseData>(CharacterBackGround::kTypeId));
  entityIds_.push_back(
      ShowProp<CharacterCamera, CharacterCameraData>(Constant::EntityID::CharacterCamera));
}

void PinchGame::ShotDown() {
  GameBase::ShotDown();
  // The list is emptied before the loop runs, so a second call hides nothing and the loop walks a
  // list that no other code can change.
  for (const int id : std::exchange(entityIds_, {})) GameEntry::Entity().Hide(id);
  _bgTmpTexture.reset();
}

CharacterShop* PinchGame::GetCharacterShop(UserGender gender) const {
  return (gender == UserGender::Male ? _characterMaleShop : _characterFamaleShop).Get();
}

void PinchGame::GenderPreview(UserGender gender) {
  const bool male = gender == UserGender::Male;
  // A scale of 0 hides an avatar without unloading it, so it can still take items. Each is checked
  // on its own, since one may arrive before the other.
  if (_characterMaleShop) _characterMaleShop->SetEntityLocalScale(Vec3(male ? 1 : 0));
  if (_characterFamaleShop) _characterFamaleShop->SetEntityLocalScale(Vec3(male ? 0 : 1));
}

void PinchGame::OnItemSelect(const std::shared_ptr<PinchSelectData>& entry, UserGender gender) {
  if (CharacterShop* avatar = GetCharacterShop(gender)) avatar->OnItemSelect(entry, gender);
}

void PinchGame::LoadDecFinished(const PinchSelectList& list, UserGender gender) {
  // Passes on the avatar's own gender, as any `gender` but `Male` has picked the female one.
  if (CharacterShop* avatar = GetCharacterShop(gender))
    avatar->OnFirstLoad(list, avatar->Character->Gender);
}

void PinchGame::SetCharacterLoadedAction(UserGender gender, std::function<void()> action) {
  LoadedAction(gender) = std::move(action);
}

bool PinchGame::IsCharacterLoaded(UserGender gender) const {
  const CharacterShop* avatar = GetCharacterShop(gender);
  return avatar && avatar->entityHasLoaded;
}

bool PinchGame::GetFirstLoadFinished(UserGender gender) const {
  const CharacterShop* avatar = GetCharacterShop(gender);
  return avatar && avatar->GetFirstLoadFinish();
}

void PinchGame::MoveCameraToType(Constant::NodeType type) {
  // Stored even when the camera is there; `OnShowEntitySuccess` replays this value, which is
  // `HAIRS` if no call has come.
  _cameraType = type;
  if (_characterCamera) _characterCamera->MoveCameraByType(type);
}

void PinchGame::ChangeBackGround(std::shared_ptr<Texture> texture) {
  if (_characterBackGround) return _characterBackGround->ChangeBackGround(std::move(texture));
  _bgTmpTexture = std::move(texture);
}

void PinchGame::MoveCameraByGender(UserGender gender) {
  if (_characterCamera) _characterCamera->MoveCameraByGender(gender);
}

std::optional<Bytes> PinchGame::CaptureImageForCamera() {
  return _characterCamera ? _characterCamera->CaptureImageForCamera() : std::nullopt;
}

void PinchGame::OnShowEntitySuccess(const EntityShown& event) {
  if (auto* avatar = dynamic_cast<CharacterShop*>(&event.entity)) {
    OnAvatarShown(*avatar);
  } else if (auto* camera = dynamic_cast<CharacterCamera*>(&event.entity)) {
    _characterCamera = camera;
    MoveCameraToType(_cameraType);
  } else if (auto* background = dynamic_cast<CharacterBackGround*>(&event.entity)) {
    _characterBackGround = background;
    const bool nightClub = _procedurePinch.EntrySource() == PinchSource::NightClub;
    // The negative x mirrors the background.
    background->Object().SetLocalScale({-0.7f, 1, nightClub ? 3 : 2});
    if (_bgTmpTexture) background->ChangeBackGround(_bgTmpTexture);
  } else if (auto* badge = dynamic_cast<CharacterBuff*>(&event.entity)) {
    _characterBuff = badge;
    badge->Object().SetLocalScale(Vec3(0.1f));
  }
}

void PinchGame::OnAvatarShown(CharacterShop& avatar) {
  const UserGender gender = avatar.Character->Gender;
  (gender == UserGender::Male ? _characterMaleShop : _characterFamaleShop) = avatar;
  avatar.characterShowedAction = WhileAlive([this, gender] {
    // Looked up when it runs, so an action set after the avatar was shown still counts. It is run
    // from a copy, because an action may replace itself through `SetCharacterLoadedAction`.
    if (const auto action = LoadedAction(gender)) action();
  });
  PinchShopPresent& presenter = _procedurePinch.PresentOf(gender);
  // With a male user, the male avatar loads the user's outfit and the female one a default for her
  // own country code.
  if (gender == SignedInUser().gender()) {
    presenter.LoadUserData();
  } else {
    presenter.LoadDefaultData(gender, avatar.Character->countryCode);
  }
}

std::function<void()>& PinchGame::LoadedAction(UserGender gender) {
  return gender == UserGender::Male ? maleLoadedAction : femaleLoadedAction;
}

}  // namespace corvane
