#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "avatar/character_dec.h"
#include "avatar/character_shop.h"
#include "avatar/decorations.h"
#include "data/rows.h"
#include "data/tables.h"
#include "editor/procedure_pinch.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "shell/core/user_account.h"
#include "support/flow_test.h"

namespace corvane {

/// The editor, used by tapping. User 1001 starts in `kDenim` with `kBob`, and with 1000 coins.
class EditorTest : public FlowTest {
 protected:
  using Booking = devhost::LedgerEntry::Kind;
  /// The items other than the defaults, each with "#RRGGBB" for hair or else the empty text.
  using Look = std::map<int, std::string>;

  static constexpr int kTee = 20103002;
  static constexpr int kHoodie = 20103003;  // 120 coins
  static constexpr int kDenim = 20103005;
  static constexpr int kJeans = 20104003;  // 90 coins
  static constexpr int kDress = 20108002;  // 260 coins
  static constexpr int kGown = 20108003;   // 1800 coins
  static constexpr int kUnusedBuff = 20106004;
  static constexpr int kBeret = 20107001;
  static constexpr int kPricedHat = 20107002;  // 110 coins
  static constexpr int kUnownedBuff = 20107003;
  static constexpr int kDefaultHair = 20102001;
  static constexpr int kBob = 20102002;
  static constexpr int kSavedBackground = 30109004;
  static constexpr int kFreeBackground = 30109002;
  static constexpr int kPricedBackground = 30109005;  // 50 coins
  static constexpr int kFreeCard = 20202005;
  static constexpr int kPricedCard = 20202012;  // 40 coins

  /// Gives the user that outfit as the newest one, before the editor opens.
  void Store(std::string_view entries) {
    const std::string outfit =
        fmt::format(R"({{"decList":[{}],"bgImageID":{}}})", entries, kSavedBackground);
    backend().store().AddOutfit("1001",
                                WearingData::ForOutfit(UserGender::Famale, outfit, "").ToJson());
  }
  void Open(const Json& message = devhost::EditorMessage()) { Enter(message, "ProcedurePinch"); }
  void Leave() {
    Tap("ClickBack");
    Settle("ProcedureEmpty");
  }
  /// Long enough for replies, loads and fades.
  void Rest() { Step(20); }
  void Press(std::string_view label) {
    Tap(label);
    Rest();
  }
  /// Presses, and waits until the loading toast no longer takes the touches.
  void PressAndWait(std::string_view label) {
    Press(label);
    StepUntil("the toast to go", [&] { return !HasForm("LoadingForm"); });
  }
  void PressPicture(const std::string& pathPart) {
    for (const Widget& widget : State().widgets) {
      if (!Contains(widget.image.value_or(""), pathPart)) continue;
      Tap(widget);
      return Rest();
    }
    Fail("no picture {} is on screen", pathPart);
  }
  /// The cell at `index` in reading order, among the widgets that `matches` accepts.
  template <class Predicate>
  void PressCell(size_t index, Predicate matches) {
    std::vector<Widget> cells = State().widgets;
    std::erase_if(cells, [&](const Widget& widget) { return !matches(widget); });
    std::ranges::sort(cells, {}, [](const Widget& cell) { return std::pair(cell.y, cell.x); });
    Tap(cells.at(index));
    Rest();
  }

  /// Opens the item's node, which must be on the open tab, and taps the item.
  void Try(int id) {
    const DRCharacterDec& row = RequireRow<DRCharacterDec>(id);
    PressPicture("/" + row.NodeName + "_");
    PressPicture("/" + row.AssetName + "_icon");
  }
  /// In the colour view: 0 for the custom entry, else a hair card's id.
  void PressCard(int card) {
    PressCell(card % 100, [](const Widget& widget) { return widget.click == "onCellClick"; });
  }
  void OpenHairColors() {
    Press("PinchButton");
    Press("OnColorButtonClick");
  }
  void KeepHairCard(int card) {
    OpenHairColors();
    PressCard(card);
    Press("OnColorSaveButtonClick");
  }
  void ToggleEntry(size_t index) {
    PressCell(index, [](const Widget& widget) {
      return widget.click == "OnCellClick" && Contains(widget.form, "Payment");
    });
  }
  void PressHistory(size_t index) {
    PressCell(index, [](const Widget& widget) { return Contains(widget.name, "HistoryCell"); });
  }
  void PreviewMan() {
    Press("SexButton");
    PressPicture("pinch_sex_male");
  }
  void Release(std::string_view api) {
    host().Release(AwaitHeld(api).trans);
    Rest();
  }

  std::string Caption() { return Find("SaveButton").text.value_or(""); }
  bool Says(std::string_view key) { return Shows(GameEntry::Localized(key)); }
  devhost::Offer& OfferOf(int id) {
    return std::ranges::find(backend().catalogue().items, id, &devhost::Item::id)->offer;
  }
  std::string CardColor(int card) { return "#" + backend().catalogue().FindCard(card)->color; }
  std::vector<int> Booked(Booking kind) {
    std::vector<int> items;
    for (const auto& entry : backend().store().Ledger()) {
      if (entry.kind == kind) items.push_back(entry.item);
    }
    return items;
  }
  Json SavedOutfit() { return backend().SavedOutfit(options.user); }
  Look Stored() { return LookOf(SavedOutfit()); }
  /// The stored entry of an item; null when there is none.
  Json StoredEntry(int id) {
    for (const Json& entry : SavedOutfit().value("decList", Json::array())) {
      if (entry["decID"] == id) return entry;
    }
    return nullptr;
  }

  static bool IsDefault(const DRCharacterDec& row) { return row.Default == 11 || row.Default == 1; }

  static Look LookOf(const Json& outfit) {
    Look look;
    for (const Json& entry : outfit.value("decList", Json::array())) {
      const DRCharacterDec& row = RequireRow<DRCharacterDec>(entry["decID"]);
      if (IsDefault(row)) continue;
      look[row.Id()] = "";
      if (row.NodeType != Constant::NodeType::HAIRS) continue;
      const std::string color = entry["decColor"].is_string() ? entry["decColor"] : "";
      look[row.Id()] = "#" + (color.empty() ? FindDefaultColor(row, row.Gender)->Color : color);
    }
    return look;
  }

  /// The avatar on screen, or null.
  static CharacterShop* Avatar() {
    for (EntityLogic* entity : GameEntry::Entity().ShownEntities()) {
      auto* avatar = dynamic_cast<CharacterShop*>(entity);
      if (avatar && avatar->Object().LocalScale().x > 0) return avatar;
    }
    return nullptr;
  }

  /// Read off the avatar's parts, shapes and materials.
  static Look Shown() {
    const CharacterShop& avatar = *Avatar();
    Look look;
    for (const DRCharacterDec& row : AllRows<DRCharacterDec>()) {
      if (IsDefault(row) || row.Gender != avatar.Character->Gender) continue;
      const CharacterDec* part = avatar.WornPart(row.NodeType);
      if (part ? part->data->TypeId != row.Id() : !HeadShows(avatar, row)) continue;
      look[row.Id()] = row.NodeType == Constant::NodeType::HAIRS ? HairColor(*part) : "";
    }
    return look;
  }

 private:
  static bool HeadShows(const CharacterShop& avatar, const DRCharacterDec& row) {
    const std::string shape = row.AssetName.substr(row.AssetName.find('_') + 1);
    for (const auto& renderer : avatar.WornPart(Constant::NodeType::BODY)->Parts->Renderers()) {
      for (const auto& material : renderer->materials) {
        if (material->name == row.AssetName) return true;
      }
      for (size_t i = 0; i < renderer->MorphWeights().size(); ++i) {
        if (renderer->MorphWeights()[i] > 0 && Contains(renderer->MorphTargets()[i].name, shape))
          return true;
      }
    }
    return false;
  }

  static std::string HairColor(const CharacterDec& hair) {
    const Color32 color = ToColor32(hair.Parts->Renderers().front()->FirstMaterial().color);
    return fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
  }
};

}  // namespace corvane
