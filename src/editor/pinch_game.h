#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/constant.h"
#include "data/outfit.h"
#include "editor/game_base.h"
#include "engine/core/text.h"

namespace corvane {

class CharacterBackGround;
class CharacterBuff;
class CharacterCamera;
class CharacterShop;
class ProcedurePinch;
class Texture;

/// Shows and owns the editor's entities: an avatar of each gender, the buff badge, the background
/// and the camera. Every gender but `Male` means the female avatar. An entity is null until it is
/// shown, and what needs it does nothing until then.
class PinchGame final : public GameBase {
 public:
  /// `procedure` must outlive the controller.
  explicit PinchGame(ProcedurePinch& procedure) : _procedurePinch(procedure) {}

  void OnEnter() override;
  /// Hides the entities, also those that are still loading.
  void ShotDown() override;

  CharacterShop* GetCharacterShop(UserGender gender) const;
  CharacterCamera* GetCharacterCamera() const { return _characterCamera.Get(); }
  CharacterBuff* GetCharacterBuff() const { return _characterBuff.Get(); }

  /// Shows that gender's avatar and hides the other.
  void GenderPreview(UserGender gender);
  void OnItemSelect(const std::shared_ptr<PinchSelectData>& entry, UserGender gender);
  void LoadDecFinished(const PinchSelectList& list, UserGender gender);
  /// `action` runs whenever that avatar has been assembled.
  void SetCharacterLoadedAction(UserGender gender, std::function<void()> action);
  bool IsCharacterLoaded(UserGender gender) const;
  bool GetFirstLoadFinished(UserGender gender) const;
  void RunAnimation(int /*actionId*/) {}

  /// These two are remembered for an entity that is yet to be shown.
  void MoveCameraToType(Constant::NodeType type);
  void ChangeBackGround(std::shared_ptr<Texture> texture);

  void MoveCameraByGender(UserGender gender);
  std::optional<Bytes> CaptureImageForCamera();

 private:
  void OnShowEntitySuccess(const EntityShown& event) override;
  void OnAvatarShown(CharacterShop& avatar);
  std::function<void()>& LoadedAction(UserGender gender);

  ProcedurePinch& _procedurePinch;
  std::vector<int> entityIds_;
  Ref<CharacterShop> _characterMaleShop;
  Ref<CharacterShop> _characterFamaleShop;
  Ref<CharacterCamera> _characterCamera;
  Ref<CharacterBackGround> _characterBackGround;
  Ref<CharacterBuff> _characterBuff;
  std::shared_ptr<Texture> _bgTmpTexture;
  std::function<void()> maleLoadedAction;
  std::function<void()> femaleLoadedAction;
  Constant::NodeType _cameraType = Constant::NodeType::HAIRS;
};

}  // namespace corvane
