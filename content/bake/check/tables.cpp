/*
 * Holds the rows of the pack's data tables against the files and rows they refer to, and adds a
 * fault for each reference that leads nowhere. The row by row checks go through ForRows, which
 * hands each row to a visitor with an owner text that opens its faults. The defaults and the
 * motion data also need whole tables, to count or look up rows in them. An unreadable table adds
 * one fault and then counts as empty.
 */
#include <set>

#include "bake/check/inspection.h"
#include "data/asset_utility.h"
#include "data/rows.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace corvane::bake {
namespace {

using namespace AssetUtility;

std::string Owner(std::string_view table, const DataRow& row) {
  return fmt::format("{} {}", table, row.Id());
}

/// Calls `visit(owner, row)` for each row of the table.
template <class Row, class Visit>
void ForRows(Inspection& inspection, const std::string& name, Visit visit) {
  const DataTable<Row> table = inspection.Table<Row>(name);
  for (const Row& row : table.Rows()) visit(Owner(name, row), row);
}

template <class Row, class Path>
void ExpectAssets(Inspection& inspection, const std::string& name, Path path) {
  ForRows<Row>(inspection, name, [&](const std::string& owner, const Row& row) {
    inspection.ExpectFile(owner, path(row.AssetName, row.UpdateType));
  });
}

// Which asset a row needs depends on its slot: a part is looked for in its gender's folder, while
// makeup and backgrounds ignore the gender. Any other slot has only its icon checked, and that
// only for rows on show.
void CheckDecoration(Inspection& inspection, const std::string& owner, const DRCharacterDec& row) {
  const auto slot = static_cast<Slot>(row.NodeType);
  if (IsPart(slot)) {
    inspection.ExpectFile(
        owner,
        GetEntityHuman(row.AssetName, Folder(static_cast<Gender>(row.Gender)), row.UpdateType));
  } else if (slot == Slot::Makeup) {
    inspection.ExpectFile(owner, GetCharacterMat(row.AssetName, {}, row.UpdateType));
  } else if (slot == Slot::Background) {
    inspection.ExpectFile(owner, GetTextureAsset(row.AssetName, "Shop/Background", kUpdateOnUse));
  }
  if (row.IsShow)
    inspection.ExpectFile(owner,
                          GetTextureAsset(row.AssetName + "_icon", "Shop/Item", kUpdateOnUse));
}

void CheckDefaults(Inspection& inspection) {
  const auto table = inspection.Table<DRCharacterDec>("CharacterDec");
  const auto expect = [&](Gender gender, Slot slot, DefaultIn area) {
    // The gender must match exactly, so a Common background does not stand in for a gendered one.
    // Default is a bit mask: one row with both area bits set is the default in both.
    const auto matches = table.FindAll([&](const DRCharacterDec& row) {
      return static_cast<Gender>(row.Gender) == gender && static_cast<Slot>(row.NodeType) == slot &&
             (row.Default & static_cast<int>(area)) != 0;
    });
    // Two defaults are as much a fault as none.
    inspection.Expect(
        matches.size() == 1, "CharacterDec has {} defaults for node {}, gender {} and area mask {}",
        matches.size(), static_cast<int>(slot), static_cast<int>(gender), static_cast<int>(area));
  };
  for (const DefaultIn area : {DefaultIn::Us, DefaultIn::MiddleEast}) {
    expect(Gender::Common, Slot::Background, area);
    for (const Gender gender : kGenders) {
      for (const Slot slot : {Slot::Hair, Slot::Eyebrow, Slot::Face, Slot::Shoes, Slot::Background})
        expect(gender, slot, area);
      // The Middle East's outfit starts from these too.
      for (const Slot slot : {Slot::Top, Slot::Bottom}) {
        if (area == DefaultIn::Us) expect(gender, slot, area);
      }
    }
  }
}

// The first sub-folder that holds the form settles it. Otherwise the path without a sub-folder
// must exist, and it is the one that a fault names.
void CheckForm(Inspection& inspection, const std::string& owner, const DRUIForm& row) {
  // The opener names the sub-folder, not the row.
  for (const SubDir folder : {SubDir::PersonalShow, SubDir::Editor}) {
    if (std::filesystem::exists(inspection.pack /
                                getUIFromAsset(row.AssetName, folder, row.UpdateType)))
      return;
  }
  inspection.ExpectFile(owner, getUIFromAsset(row.AssetName, SubDir::None, row.UpdateType));
}

// An exception from reading the state machine is not caught here but ends the whole table pass; as
// this check comes last in CheckTables, the others have run by then.
void CheckMotion(Inspection& inspection) {
  std::set<int> states;
  const Json machine = ParseJson(ReadWholeFile(inspection.pack / kAvatarStatesPath));
  for (const Json& state : machine.at("states")) states.insert(state.at("value").get<int>());
  const auto expectActions = [&](const std::string& owner, std::initializer_list<int> actions) {
    for (const int action : actions)
      inspection.Expect(states.contains(action), "{}: the avatar has no action {}", owner, action);
  };
  ForRows<DRPose>(inspection, "Pose", [&](const std::string& owner, const DRPose& row) {
    expectActions(owner, {row.LeftActionId, row.RightActionId});
    inspection.ExpectFile(owner, GetTextureAsset(row.AssetName, "Pose", kUpdateOnUse));
  });

  // Both tables are kept because later rows are looked up in them. If the effects cannot be read,
  // every placement is reported as well.
  const auto effects = inspection.Table<DRCharacterEffect>("CharacterEffect");
  const auto placements = inspection.Table<DRGiftPoseEffectCfg>("GiftPoseEffectCfg");
  for (const DRCharacterEffect& row : effects.Rows()) {
    inspection.ExpectFile(Owner("CharacterEffect", row),
                          GetEffectTemplate(row.AssetName, row.UpdateType));
  }
  for (const DRGiftPoseEffectCfg& row : placements.Rows()) {
    inspection.Expect(effects.Has(row.EffectId), "{}: there is no effect {}",
                      Owner("GiftPoseEffectCfg", row), row.EffectId);
  }
  ForRows<DRGiftPose>(inspection, "GiftPose", [&](const std::string& owner, const DRGiftPose& row) {
    expectActions(owner, {row.AnchorActionId, row.GiverActionId, row.ExtraActionId});
    for (const std::string& list :
         {row.AnchorEffectCfgId, row.GiverEffectCfgId, row.SceneEffectCfgId}) {
      for (const std::string_view id : Split(list, '|')) {
        // An empty id passes, so a blank cell means no effects. An id that does not parse is
        // looked up as 0 and is a fault unless there is a row 0.
        inspection.Expect(id.empty() || placements.Has(TryParseInt(id).value_or(0)),
                          "{}: there is no effect placement {}", owner, id);
      }
    }
  });
}

}  // namespace

void CheckTables(Inspection& inspection) {
  // Without std::ref, bind_front would keep a copy of the inspection, and the faults would be lost
  // with it.
  ForRows<DRCharacterDec>(inspection, "CharacterDec",
                          std::bind_front(CheckDecoration, std::ref(inspection)));
  ForRows<DRUIForm>(inspection, "UIForm", std::bind_front(CheckForm, std::ref(inspection)));
  ForRows<DRCharacter>(inspection, "Character",
                       [&](const std::string& owner, const DRCharacter& row) {
                         inspection.ExpectFile(owner, GetEntityHuman(row.AssetName, {}, kPackage));
                       });
  ExpectAssets<DREntity>(inspection, "Entity", GetEntity);
  ExpectAssets<DRScene>(inspection, "Scene", GetSceneAsset);
  // Read only for the fault that an unreadable table leaves; the rows are dropped.
  inspection.Table<DRDecColor>("DecColor");
  inspection.Table<DRCounty>("County");
  CheckDefaults(inspection);
  CheckMotion(inspection);
}

}  // namespace corvane::bake
