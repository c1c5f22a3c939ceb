/*
 * Checks the avatar items of a pack, one gender at a time, for the names of meshes, shapes and
 * materials and for what they cost to draw. Run loads the rig, then passes each row of the gender
 * to CheckItem, which gathers heads in heads_ and costs in costs_. Later rows are checked against
 * the heads of earlier ones, so the bodies must come first in the table. Once all rows are
 * through, CheckOutfit adds up the worst outfits and holds them against the budgets.
 */
#include <map>
#include <set>

#include "bake/check/inspection.h"
#include "data/asset_utility.h"
#include "data/constant.h"
#include "data/rows.h"
#include "engine/core/error.h"
#include "engine/core/services.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/texture.h"
#include "engine/io/asset_loader.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"

namespace corvane::bake {
namespace {

struct Budget {
  const char* unit;
  int limit;
};

// The position matters: Measure and the makeup branch of CheckItem fill the amounts in this order,
// and CheckOutfit uses one index for both arrays.
constexpr Budget kBudgets[] = {
    {"triangles", 32'000}, {"bones", 75}, {"spring bones", 32}, {"bytes of textures", 16 << 20}};

/// What an item costs, in the order of `kBudgets`.
struct Cost {
  std::string item;
  std::array<int, std::size(kBudgets)> amounts{};
};

int TextureBytes(const corvane::Material& material) {
  // Four bytes a texel, and a third more for the smaller mip levels: 1024 x 1024 gives 5,592,405
  // bytes. It multiplies before it divides, as 4 / 3 alone would be 1 in whole numbers.
  return material.texture ? material.texture->Width() * material.texture->Height() * 4 * 4 / 3 : 0;
}

class AvatarCheck {
 public:
  AvatarCheck(Inspection& inspection, Gender gender) : inspection_(inspection), gender_(gender) {}

  void Run(const DataTable<DRCharacterDec>& table) {
    rig_ = &Load(kRigPath);
    const SceneObject* root = rig_->FindChild("Bip001");
    for (const char* bone :
         {"Bip001 Spine", "Bip001 Neck", "Bip001 Head", "inhand_L", "inhand_R", "back"}) {
      inspection_.Expect(root && root->FindDescendant(bone),
                         "the skeleton lacks the bone Bip001/{}", bone);
    }
    for (const DRCharacterDec& row : table.Rows()) {
      if (static_cast<Gender>(row.Gender) == gender_)
        inspection_.Try(row.AssetName, [&] { CheckItem(row); });
    }
    // A dress stands in for a top and a bottom, so the two ways to dress are added up apart. This
    // has to wait for the rows, which fill costs_.
    for (size_t budget = 0; budget < std::size(kBudgets); ++budget) {
      CheckOutfit(budget, {Slot::Top, Slot::Bottom});
      CheckOutfit(budget, {Slot::Dress});
    }
  }

 private:
  // The check keeps plain pointers into such instances, in rig_ and heads_, so they must live as
  // long as it does.
  static SceneObject& Load(const std::string& path) {
    return Service<AssetLoader>().LoadNow<ObjectTemplate>(path)->InstantiateInactive();
  }

  void CheckItem(const DRCharacterDec& row) {
    const auto slot = static_cast<Slot>(row.NodeType);
    const std::pair key(slot, static_cast<SubSlot>(row.SubNodeType));
    if (IsPart(slot)) {
      SceneObject& part =
          Load(AssetUtility::GetEntityHuman(row.AssetName, Folder(gender_), row.UpdateType));
      // Comes before the two steps below: a body enters its head into heads_ here, and a part
      // without a mesh it must have fails before it is measured.
      CheckNames(row, part);
      if (slot == Slot::Hair) ExpectClosed(row.AssetName, part);
      costs_[key].push_back(Measure(row.AssetName, part));
    } else if (slot == Slot::Makeup) {
      const auto material = Service<AssetLoader>().LoadNow<corvane::Material>(
          AssetUtility::GetCharacterMat(row.AssetName, {}, row.UpdateType));
      costs_[key].push_back({row.AssetName, {0, 0, 0, TextureBytes(*material)}});
    } else if (slot != Slot::Background) {
      // What is left has no asset of its own here, but is a shape that each head must have. The
      // shape's name is the row's without its first word: a_b_c asks for b_c, and a name with no
      // underscore is taken whole.
      for (const MeshRenderer* head : heads_)
        ExpectShape(row.AssetName, *head, row.AssetName.substr(row.AssetName.find('_') + 1));
    }
  }

  // Gives the first mesh whose name contains `name`. Callers use the reference at once, so a
  // missing mesh ends the item's check, while a missing shape is only noted through Expect.
  static const MeshRenderer& RequireMesh(const SceneObject& part, std::string_view name) {
    for (const MeshRenderer* renderer : part.GetAllInChildren<MeshRenderer>()) {
      if (Contains(renderer->Object().name, name)) return *renderer;
    }
    Fail("no mesh is named like {}", name);
  }

  void ExpectShape(const std::string& owner, const MeshRenderer& mesh, const std::string& name) {
    const bool found = std::ranges::any_of(mesh.MorphTargets(), [&](const MorphTarget& target) {
      return Contains(target.name, name);
    });
    inspection_.Expect(found, "{}: {} lacks the shape {}", owner, mesh.Object().name, name);
  }

  void ExpectTracked(const std::string& owner, const MeshRenderer& mesh) {
    for (int shape = 1; shape <= static_cast<int>(Constant::BSLocation::Count); ++shape) {
      ExpectShape(owner, mesh, fmt::format("blendshape.A{:02}", shape));
    }
  }

  /// Hair is worn on the first head of its gender, as all skulls share their crown.
  void ExpectClosed(const std::string& owner, const SceneObject& hair) {
    if (heads_.empty()) return;
    for (const std::string& opening : OpeningsInHair(hair, *heads_.front()))
      inspection_.Expect(false, "{}: {}", owner, opening);
  }

  void CheckNames(const DRCharacterDec& row, const SceneObject& part) {
    const auto slot = static_cast<Slot>(row.NodeType);
    if (slot == Slot::Hair) RequireMesh(part, "hairs_hairs");
    if (slot == Slot::Eyebrow) ExpectTracked(row.AssetName, RequireMesh(part, "body_eyebrow"));
    if (slot != Slot::Body) return;

    // Compares addresses: the mesh found by name must be the very one that a search for any mesh
    // finds first.
    inspection_.Expect(&RequireMesh(part, "body_body") == part.GetInChildren<MeshRenderer>(),
                       "{}: body_body is not its first mesh", row.AssetName);
    const MeshRenderer& head = RequireMesh(part, Prefix(gender_) + "_body_head_base");
    heads_.push_back(&head);
    for (const char* name : {"body_head", "body_eyebrow", "body_kouhong"}) {
      const bool found = std::ranges::any_of(
          head.materials, [&](const auto& material) { return Contains(material->name, name); });
      inspection_.Expect(found, "{}: the head lacks the material {}", row.AssetName, name);
    }
    if (row.Id() == DecorationId(gender_, Slot::Body, 2)) {
      ExpectTracked(row.AssetName, head);
      ExpectTracked(row.AssetName, RequireMesh(part, "body_eyelash"));
    }
  }

  Cost Measure(const std::string& name, SceneObject& part) const {
    int triangles = 0;
    int springs = 0;
    // Keyed by texture, so that one shared by several materials of the part counts once. Two items
    // that share a texture still count it each.
    std::map<const Texture*, int> textures;
    part.ForEachInTree([&](SceneObject& object) {
      if (const auto* renderer = object.Get<MeshRenderer>()) {
        triangles += static_cast<int>(renderer->GetMesh()->indices.size() / 3);
        for (const auto& material : renderer->materials)
          textures[material->texture.get()] = TextureBytes(*material);
      } else if (&object != &part && !object.Children().empty() &&
                 !rig_->FindDescendant(object.name)) {
        // A spring bone is known by elimination: it has no mesh, is not the part's root, is not in
        // the rig and has children. The end of a chain has none, so three such objects in a row
        // count as two.
        ++springs;
      }
    });
    int bytes = 0;
    for (const auto& texture : textures) bytes += texture.second;
    // Only the body's item carries the skeleton's bones, or each part of an outfit would add them
    // again. Springs count as bones too: a part with 6 adds 6 to both budgets.
    const int skeleton = Contains(name, "body_body") ? kBoneCount : 0;
    return {name, {triangles, skeleton + springs, springs, bytes}};
  }

  /// Adds up the dearest item of every slot; of tops, bottoms and dresses only those in `clothes`.
  void CheckOutfit(size_t budget, const std::set<Slot>& clothes) {
    int total = 0;
    std::vector<std::string> shares;
    // The dearest is chosen anew for each budget and each pair of slot and sub-slot, so the sum is
    // a bound that no single choice of items need reach. With tops of 4,000 and 6,000 triangles
    // and a bottom of 3,000, clothes add 9,000. A total equal to the limit passes.
    for (const auto& [key, costs] : costs_) {
      const Slot slot = key.first;
      if ((slot == Slot::Top || slot == Slot::Bottom || slot == Slot::Dress) &&
          !clothes.contains(slot))
        continue;
      const Cost& dearest = *std::ranges::max_element(
          costs, {}, [&](const Cost& cost) { return cost.amounts[budget]; });
      total += dearest.amounts[budget];
      if (dearest.amounts[budget] > 0)
        shares.push_back(fmt::format("{} {}", dearest.item, dearest.amounts[budget]));
    }
    inspection_.Expect(total <= kBudgets[budget].limit,
                       "an outfit has {} {}, over the budget of {}: {}", total,
                       kBudgets[budget].unit, kBudgets[budget].limit, fmt::join(shares, ", "));
  }

  Inspection& inspection_;
  Gender gender_;
  SceneObject* rig_ = nullptr;
  /// Of both bodies, whose rows come first.
  std::vector<const MeshRenderer*> heads_;
  std::map<std::pair<Slot, SubSlot>, std::vector<Cost>> costs_;
};

}  // namespace

void CheckAvatars(Inspection& inspection) {
  const Engine engine;
  OpenPack(inspection.pack);
  const auto table = ReadTable<DRCharacterDec>(inspection.pack, "CharacterDec");
  // Each gender gets a check of its own, so heads and costs of one never count for the other.
  for (const Gender gender : kGenders) AvatarCheck(inspection, gender).Run(table);
}

}  // namespace corvane::bake
