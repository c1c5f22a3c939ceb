#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/base_entity_logic.h"
#include "avatar/character_animation.h"
#include "avatar/character_dec.h"
#include "avatar/pinch_present_base.h"
#include "data/assert_component.h"
#include "data/rows.h"
#include "engine/animation/parts.h"
#include "framework/entity_manager.h"

namespace corvane {

class CharacterExt;

/// An avatar. It turns outfit entries into part entities, wears one for each slot, and stays at
/// scale zero until it is dressed. Features, colours and make-up live on the body part's head mesh.
class CharacterBase : public BaseEntityLogic {
 public:
  using Selection = std::shared_ptr<PinchSelectData>;

  /// Applies one entry. Of two requests for a slot the later wins, whichever loads first. An entry
  /// that is neither selected nor enabled takes off even a part that is not cancelable.
  void OnItemSelect(const Selection& selection, UserGender gender);
  /// Starts the assembly of a whole outfit.
  void OnFirstLoad(const PinchSelectList& selections, UserGender gender);

  /// Whether the avatar has been revealed.
  bool GetFirstLoadFinish() const { return _firstAttachFinished; }
  /// Whether it is revealed and no part or make-up that it asked for is still on its way, so that a
  /// picture of it shows the outfit.
  bool IsSettled() const {
    return _firstAttachFinished && partRequests_.empty() && makeupRequests_.empty();
  }
  /// The part in that slot, or null.
  CharacterDec* WornPart(Constant::NodeType slot) const;

  void OnPlayAction(int actionId) { CharacterAnimation.RunAnimation(actionId); }

  /// The first object of that name below `root`, depth first, or null.
  static SceneObject* FindChildRecursion(const SceneObject& root, std::string_view name) {
    return root.FindDescendant(name);
  }

  /// Attaches a part that has arrived; false when a later request has taken its place.
  bool PutOn(CharacterDec& part);

  void OnInit(const UserData& userData) override;
  void OnShow(const UserData& userData) override;
  void OnHide(bool shuttingDown) override;
  void OnUpdate(float seconds, float unscaledSeconds) override;

  corvane::CharacterAnimation CharacterAnimation;
  int Layer = 0;  ///< Given to every part.
  std::function<void()> firstLoadFinished;
  /// A drag over a widget on the "CharacterTransform" layer turns the avatar.
  bool rolateEnable = false;

 protected:
  virtual void OnDrapixAttached(PartWearer& avatar, WearablePart& parts);
  virtual void OnDrapixDetach(PartWearer& /*avatar*/) {}
  /// These two get every result of the shared asset loader while the avatar is shown.
  virtual void OnLoadAssetSuccessCallBack(const AssertLoadSuccessEventArgs& load);
  virtual void OnLoadAssetFailureCallBack(const AssertLoadFailueEventArgs& load);
  /// Whether that is the user data of a make-up material that this avatar is waiting for.
  bool AwaitsMakeup(const UserData& userData) const;
  /// The avatar has just been revealed.
  virtual void OnDecLoadFinished() {}
  virtual void NoticeResetDec(CharacterDec& /*part*/) {}

  /// Wears `outfit`, or the default one when it is null, through a display presenter.
  void Wear(PinchSinglePresent& presenter, UserGender gender, bool useBSModel,
            std::string_view countryCode, std::shared_ptr<UserWearingData> outfit);
  void FaceCamera();
  /// The joint of that name below the child "Bip001", or null.
  SceneObject* FindBone(std::string_view name) const;
  /// The renderers of the part in that slot whose names contain `namePart`.
  std::vector<SkinnedMeshRenderer*> RenderersOf(Constant::NodeType slot,
                                                std::string_view namePart) const;

  Ref<CharacterExt> _characterExt;

 private:
  struct MakeupRequest;
  using MakeupSlot = std::pair<Constant::NodeType, Constant::SubNodeType>;

  // character_base_assembly.cpp
  void Apply(const Selection& selection);
  void RequestPart(const Selection& selection);
  void DropPartRequest(Constant::NodeType slot);
  void ApplyPendingSelections(Constant::NodeType slot);
  void RemovePart(Constant::NodeType slot);
  void RemoveConflictsOf(const CharacterDec& part);
  bool CoversNecessarySlots(std::optional<Constant::NodeType> without = {}) const;
  void RevealWhenDressed();
  void OnShowEntitySuccess(const EntityShown& event);
  void OnShowEntityFailure(const EntityShowFailed& event);

  // character_base_face.cpp
  void DealWithFaceElemant(const Selection& selection);
  void DealWithColor(PinchSelectData& selection, const DRCharacterDec& row);
  std::vector<Material*> GetRenderMaterials(Constant::NodeType slot,
                                            Constant::SubNodeType subSlot) const;
  void ShapeFeature(const DRCharacterDec& row, bool selected);
  void ChangeMakeup(const Selection& selection, const DRCharacterDec& row);
  Selection TakeMakeupRequest(const UserData& userData);

  bool IsDragOverTurningArea();

  struct PartRequest {
    int entityId;
    int decId;
  };

  std::map<Constant::NodeType, Ref<CharacterDec>> _decLogics;
  PinchSelectList pendingDecDatas;  // Waiting for the part that they live on.
  std::map<Constant::NodeType, PartRequest> partRequests_;
  // Parts that are no longer wanted load to their end all the same: the shop follows each item's
  // progress by the entity's events, and a cancelled load would leave it loading for ever.
  std::set<int> supersededParts_;
  std::map<MakeupSlot, std::shared_ptr<MakeupRequest>> makeupRequests_;
  Ref<PartWearer> _drapixAvatar;
  Ref<SkinnedMeshRenderer> m_HeadSkinMesh;
  Vec3 _originLocalScale{1};
  bool _firstAttachFinished = false;
  std::vector<Subscription> subscriptions_;
};

}  // namespace corvane
