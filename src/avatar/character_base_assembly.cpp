#include <algorithm>
#include <array>

#include "avatar/character_base.h"
#include "avatar/decorations.h"
#include "avatar/entity_extension.h"
#include "shell/core/game_entry.h"

namespace corvane {
namespace {

using Constant::NodeType;
using enum Constant::NodeType;

/// Each has to be worn, or named as a conflict by something worn, before the avatar is revealed.
constexpr std::array necessaryLoadTypes{TOP, BOTTOM, DRESS, BODY, HAIRS, Eyebrow};
/// The slots that have a part entity of their own.
constexpr std::array nodeEntityList{BODY, HEAD, HAIRS, TOP, BOTTOM, HATS, DRESS, SHOES, Eyebrow};
/// The slots that live on the body part.
constexpr std::array nodesOnBody{Face, Eye, Nose, Mouth, Ear, Makeup};

bool HasOwnPart(NodeType slot) { return std::ranges::count(nodeEntityList, slot) > 0; }

NodeType PartSlotOf(NodeType slot) {
  return std::ranges::count(nodesOnBody, slot) > 0 ? BODY : slot;
}

std::string_view ConflictsOf(const CharacterDec& part) {
  const DRCharacterDec* row = FindRow<DRCharacterDec>(part.data->TypeId);
  return row ? row->ConflictNode : std::string_view();
}

}  // namespace

void CharacterBase::OnFirstLoad(const PinchSelectList& selections, UserGender gender) {
  _firstAttachFinished = false;
  for (const Selection& selection : selections) OnItemSelect(selection, gender);
  RevealWhenDressed();  // When it wears all of this outfit already, no part comes to do it.
}

void CharacterBase::OnItemSelect(const Selection& selection, UserGender) {
  if (HasOwnPart(selection->NodeType) || WornPart(PartSlotOf(selection->NodeType))) {
    Apply(selection->Clone());
  } else {
    pendingDecDatas.push_back(selection);
  }
}

void CharacterBase::Apply(const Selection& selection) {
  const DRCharacterDec* row = FindRow<DRCharacterDec>(selection->decID);
  if (!row || (!selection->isSelecte && selection->isEnable && !row->Cancelable)) return;
  const NodeType slot = selection->NodeType;
  if (!HasOwnPart(slot)) {
    if (selection->isEnable) DealWithFaceElemant(selection);
    return;
  }

  const CharacterDec* part = WornPart(slot);
  const bool worn = part && part->data->TypeId == selection->decID;
  const bool wanted = selection->isSelecte && selection->isEnable;
  const auto request = partRequests_.find(slot);
  const bool awaited = request != partRequests_.end() && request->second.decId == selection->decID;
  if (awaited || (wanted && request != partRequests_.end())) DropPartRequest(slot);

  if (wanted && worn) {
    DealWithFaceElemant(selection);
    RemoveConflictsOf(*part);
  } else if (wanted) {
    RequestPart(selection);
  } else if ((worn || awaited) && !selection->isSelecte) {
    RemovePart(slot);  // Also the part that an awaited one was about to replace.
  }
}

void CharacterBase::RequestPart(const Selection& selection) {
  const int entityId = EntityExtension::GenerateEntityId();
  // A part that is never shown is not waited for.
  if (!EntityExtension::ShowCharacterDec(selection->decID, Id(), Layer,
                                         selection->decColor.value_or(""), entityId))
    return;
  pendingDecDatas.push_back(selection);
  partRequests_[selection->NodeType] = {entityId, selection->decID};
}

void CharacterBase::DropPartRequest(NodeType slot) {
  supersededParts_.insert(partRequests_.extract(slot).mapped().entityId);
  std::erase_if(pendingDecDatas,
                [slot](const Selection& pending) { return pending->NodeType == slot; });
}

bool CharacterBase::PutOn(CharacterDec& part) {
  if (supersededParts_.erase(part.Id()) > 0) return false;
  std::erase_if(partRequests_,
                [&](const auto& request) { return request.second.entityId == part.Id(); });
  _drapixAvatar->Attach(*part.Parts);
  return true;
}

void CharacterBase::OnDrapixAttached(PartWearer&, WearablePart& parts) {
  CharacterDec* part = parts.Object().Get<CharacterDec>();
  if (!part) return;
  const NodeType slot = part->data->NodeType;
  RemovePart(slot);
  _decLogics[slot] = part;
  if (slot == BODY) {
    for (SkinnedMeshRenderer* head : RenderersOf(BODY, "body_head_base")) m_HeadSkinMesh = head;
  }
  ApplyPendingSelections(slot);
  // An avatar in view that changes its whole outfit would stand bare until the last part came.
  if (!_firstAttachFinished && Object().LocalScale() == Vec3(0)) {
    parts.SetMeshesVisible(false);
    for (const auto& cloth : parts.Cloths()) cloth->Reset();
  }
  RevealWhenDressed();
}

void CharacterBase::ApplyPendingSelections(NodeType slot) {
  const auto due = std::ranges::stable_partition(pendingDecDatas, [slot](const Selection& pending) {
    return PartSlotOf(pending->NodeType) != slot;
  });
  const PinchSelectList selections(due.begin(), due.end());
  pendingDecDatas.erase(due.begin(), due.end());
  for (const Selection& selection : selections) {
    if (selection->isEnable) DealWithFaceElemant(selection);
  }
}

void CharacterBase::RemovePart(NodeType slot) {
  const auto removed = _decLogics.extract(slot);
  if (!removed || !removed.mapped()) return;
  CharacterDec& part = *removed.mapped();
  _drapixAvatar->Detach(*part.Parts);
  GameEntry::Entity().Hide(part);
}

void CharacterBase::OnShowEntitySuccess(const EntityShown& event) {
  const auto* part = dynamic_cast<const CharacterDec*>(&event.entity);
  if (part && part->data && part->data->NodeType > HEAD && WornPart(part->data->NodeType) == part)
    RemoveConflictsOf(*part);
}

void CharacterBase::OnShowEntityFailure(const EntityShowFailed& event) {
  const auto failed = std::ranges::find_if(partRequests_, [&](const auto& request) {
    return request.second.entityId == event.entityId;
  });
  if (failed != partRequests_.end()) DropPartRequest(failed->first);
  if (supersededParts_.erase(event.entityId) > 0) RevealWhenDressed();
}

void CharacterBase::RemoveConflictsOf(const CharacterDec& part) {
  const std::string_view conflicts = ConflictsOf(part);
  for (const auto& [slot, other] : std::map(_decLogics)) {
    if (!ConflictNames(conflicts, slot)) continue;
    // A dress stays on until both the top and the bottom that replace it are there.
    if (std::ranges::count(necessaryLoadTypes, slot) == 0 || CoversNecessarySlots(slot))
      RemovePart(slot);
  }
}

bool CharacterBase::CoversNecessarySlots(std::optional<NodeType> without) const {
  return std::ranges::all_of(necessaryLoadTypes, [&](NodeType necessary) {
    return std::ranges::any_of(_decLogics, [&](const auto& worn) {
      const auto& [slot, part] = worn;
      return slot != without && part &&
             (slot == necessary || ConflictNames(ConflictsOf(*part), necessary));
    });
  });
}

// Shoes and hats are waited for too while they are on their way, so that nobody appears barefoot.
void CharacterBase::RevealWhenDressed() {
  if (_firstAttachFinished || !partRequests_.empty() || !CoversNecessarySlots()) return;
  _firstAttachFinished = true;
  for (const auto& [slot, part] : _decLogics) {
    if (part) part->Parts->SetMeshesVisible(true);
  }
  Object().SetLocalScale(_originLocalScale);
  if (firstLoadFinished) firstLoadFinished();
  OnDecLoadFinished();
}

}  // namespace corvane
