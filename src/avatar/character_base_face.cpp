/*
 * Applies colours, facial features and make-up to the parts an avatar wears. DealWithFaceElemant
 * is the entry: it tints first, then sets shape weights through ShapeFeature or hands over to
 * ChangeMakeup. A make-up material that the head lacks is requested from the shared asset loader,
 * and its request waits in makeupRequests_ until a load callback takes it out. A result whose
 * request has left that map changes nothing. Once the material is on the head the colour is
 * applied again, since the first tint could not reach it.
 */
#include <algorithm>
#include <array>

#include "avatar/character_base.h"
#include "avatar/decorations.h"
#include "data/assert_component.h"
#include "data/asset_utility.h"
#include "engine/core/log.h"

namespace corvane {
namespace {

using Constant::NodeType;
using Constant::SubNodeType;
using enum Constant::NodeType;

/// The slots that are blend shapes of the head mesh, and those that are materials on it.
constexpr std::array nodeBSList{Face, Eye, Nose, Mouth, Ear};
constexpr std::array nodeMaterialList{Makeup, Mouth};

/// What the name of a slot's make-up material contains.
std::optional<std::string_view> MakeupKey(NodeType slot, SubNodeType subSlot) {
  if (slot == Mouth) return "body_kouhong";
  if (slot != Makeup) return std::nullopt;
  switch (subSlot) {
    case SubNodeType::Eyemakeup:
      return "body_yanying";
    case SubNodeType::Blush:
      return "body_saihong";
    case SubNodeType::Contactlenses:
      return "body_eyecolor";
    default:
      return std::nullopt;
  }
}

/// What the names of the head mesh's materials contain that take a slot's colour.
std::optional<std::string_view> HeadTintKey(NodeType slot, SubNodeType subSlot) {
  if (slot == Face || slot == Ear) return "body_head";
  if (slot == Eye) return "body_eyebrow";
  // Slots without make-up end up with no key here, and then no head material is tinted.
  return MakeupKey(slot, subSlot);
}

// The predicate holds only a view, so the text must outlive it; callers pass row names and
// literals.
auto NameContains(std::string_view part) {
  return
      [part](const std::shared_ptr<Material>& material) { return Contains(material->name, part); };
}

}  // namespace

/// Its identity tells this avatar's loads from every other's.
struct CharacterBase::MakeupRequest : UserData::Record {
  // Applied when the load succeeds; its decID also tells whether a deselection is meant for this
  // request.
  Selection selection;
};

void CharacterBase::DealWithFaceElemant(const Selection& selection) {
  const DRCharacterDec* row = FindRow<DRCharacterDec>(selection->decID);
  if (!row) return;
  DealWithColor(*selection, *row);
  if (m_HeadSkinMesh && std::ranges::count(nodeBSList, selection->NodeType) > 0) {
    ShapeFeature(*row, selection->isSelecte);
  } else if (std::ranges::count(nodeMaterialList, selection->NodeType) > 0) {
    ChangeMakeup(selection, *row);
  }
}

void CharacterBase::DealWithColor(PinchSelectData& selection, const DRCharacterDec& row) {
  if (!selection.isSelecte || selection.NodeType == BODY) return;
  if (selection.decColor.value_or("").empty()) {
    const DRDecColor* fallback = FindDefaultColor(row, selection.gender);
    if (!fallback || fallback->Color.empty()) return;
    // Kept in the selection, so a make-up material that arrives later gets the same colour.
    selection.decColor = fallback->Color;
  }
  const Color color = ReadDecColor(*selection.decColor);
  for (Material* material : GetRenderMaterials(row.NodeType, row.SubNodeType))
    material->color = color;
}

// The pointers are borrowed from the renderers' material lists, so use them before those lists
// change.
std::vector<Material*> CharacterBase::GetRenderMaterials(NodeType slot, SubNodeType subSlot) const {
  // Features and make-up have no part of their own and are looked up on the body. For Face that
  // gives the first material of each "body_body" renderer plus the "body_head" materials of the
  // head mesh. Without a body the result is empty.
  const NodeType part = WornPart(slot) ? slot : BODY;
  std::vector<Material*> found;
  const auto collect = [&](std::string_view rendererKey, std::string_view materialKey) {
    for (const SkinnedMeshRenderer* renderer : RenderersOf(part, rendererKey)) {
      for (const auto& material : renderer->materials) {
        if (Contains(material->name, materialKey)) found.push_back(material.get());
      }
    }
  };
  if (slot == HAIRS) collect("hairs_hairs", "");
  if (slot == Eyebrow) collect("body_eyebrow", "");
  if (slot == Face) {
    for (const SkinnedMeshRenderer* skin : RenderersOf(part, "body_body"))
      found.push_back(&skin->FirstMaterial());
  }
  if (const auto key = HeadTintKey(slot, subSlot)) collect("body_head_base", *key);
  return found;
}

// "female_nose_02" turns on the first shape that contains "nose_02", and off all with "nose".
void CharacterBase::ShapeFeature(const DRCharacterDec& row, bool selected) {
  if (row.AssetName.empty()) return;
  const std::vector<std::string_view> segments = Split(row.AssetName, '_');
  if (segments.size() < 2)
    return LogError("the asset name '{}' of decoration {} names no feature", row.AssetName,
                    row.Id());
  const std::string shapeKey = ReplaceAll(row.AssetName, std::string(segments[0]) + "_", "");
  // The caller has checked that there is a head mesh.
  const auto shapes = m_HeadSkinMesh->MorphTargets();
  bool found = false;
  for (size_t i = 0; i < shapes.size(); ++i) {
    // Only the first match is the target. For "female_nose_02", the shapes "nose_01", "nose_02"
    // and "nose_02b" get 0, 100 and 0; a deselection gives 0 to all three. Shapes of other
    // features keep their weights.
    const bool isTarget = !found && Contains(shapes[i].name, shapeKey);
    found |= isTarget;
    if (isTarget || Contains(shapes[i].name, segments[1]))
      m_HeadSkinMesh->SetMorphWeight(i, isTarget && selected ? 100 : 0);
  }
}

void CharacterBase::ChangeMakeup(const Selection& selection, const DRCharacterDec& row) {
  const MakeupSlot slot{selection->NodeType, selection->subNodeType};
  // A new choice replaces whatever the slot was waiting for, while a deselection cancels only the
  // request for its own decoration. A late deselection of the old item thus leaves the newer
  // request alone.
  const size_t dropped = std::erase_if(makeupRequests_, [&](const auto& request) {
    return request.first == slot &&
           (selection->isSelecte || request.second->selection->decID == selection->decID);
  });

  bool missing = false;
  for (SkinnedMeshRenderer* renderer : RenderersOf(BODY, "body_head")) {
    const auto present = std::ranges::find_if(renderer->materials, NameContains(row.AssetName));
    if (present == renderer->materials.end()) {
      missing = true;
      // Taken off before it has come: what it was about to replace goes too.
      const auto key = MakeupKey(slot.first, slot.second);
      if (key && dropped > 0 && !selection->isSelecte)
        std::erase_if(renderer->materials, NameContains(*key));
    } else if (!selection->isSelecte && row.Cancelable) {
      renderer->materials.erase(present);
    }
  }
  // Nothing is loaded when each head renderer has the material already, or when there is no such
  // renderer.
  if (!missing || !selection->isSelecte) return;
  // The request is stored and filled in before the load starts, so a result that comes during the
  // call still finds it.
  const auto request = makeupRequests_[slot] = std::make_shared<MakeupRequest>();
  request->selection = selection;
  GameEntry::Assert().LoadAssert(
      AssetUtility::GetCharacterMat(row.AssetName, std::nullopt, row.UpdateType),
      AssetTypeOf<Material>(), request);
}

// Only looks, whereas TakeMakeupRequest also removes the request.
bool CharacterBase::AwaitsMakeup(const UserData& userData) const {
  const auto request = userData.As<MakeupRequest>();
  return request && std::ranges::any_of(makeupRequests_,
                                        [&](const auto& entry) { return entry.second == request; });
}

CharacterBase::Selection CharacterBase::TakeMakeupRequest(const UserData& userData) {
  const auto request = userData.As<MakeupRequest>();
  // User data of another kind gives a null request, which equals no entry, so nothing is erased
  // and the null pointer is not followed.
  const bool wanted = std::erase_if(makeupRequests_,
                                    [&](const auto& entry) { return entry.second == request; }) > 0;
  return wanted ? request->selection : nullptr;
}

void CharacterBase::OnLoadAssetSuccessCallBack(const AssertLoadSuccessEventArgs& load) {
  // Taken out before the asset is checked, so a result of the wrong type does not keep IsSettled
  // false.
  const Selection selection = TakeMakeupRequest(load.userdata);
  const auto* material = dynamic_cast<const Material*>(load.asset.get());
  const auto key =
      selection ? MakeupKey(selection->NodeType, selection->subNodeType) : std::nullopt;
  if (!material || !key) return;
  const std::string_view head =
      selection->gender == UserGender::Famale ? "female_body_head" : "male_body_head";
  for (SkinnedMeshRenderer* renderer : RenderersOf(BODY, head)) {
    // RenderersOf matches anywhere in the name, and "male_body_head" is also contained in
    // "female_body_head"; only the prefix tells them apart.
    if (!renderer->Object().name.starts_with(head)) continue;
    // The slot's previous material goes first, so that the slot never has two on one renderer.
    std::erase_if(renderer->materials, NameContains(*key));
    renderer->AddMaterial(*material);
  }
  // Must follow AddMaterial, because the tint looks the material up on the renderers. The row
  // exists: the request was made only after it had been found.
  DealWithColor(*selection, *FindRow<DRCharacterDec>(selection->decID));
}

void CharacterBase::OnLoadAssetFailureCallBack(const AssertLoadFailueEventArgs& load) {
  // Dropping the request lets IsSettled become true again; the make-up worn so far stays on.
  TakeMakeupRequest(load.userdata);
}

}  // namespace corvane
