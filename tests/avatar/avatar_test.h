/*
 * Gives avatar tests a way to show a woman in chosen items, change them and read back what she
 * wears. ShowWoman returns once the avatar exists, Dressed waits until its parts have settled, and
 * Select and Worn then work on it directly. Nothing here calls Start, so the test or a derived
 * fixture has to do so before using a helper that reads the tables.
 */
#pragma once

#include <algorithm>
#include <set>

#include "avatar/character_extension.h"
#include "avatar/character_single.h"
#include "data/tables.h"
#include "engine/io/digest.h"
#include "support/flow_test.h"

namespace corvane {

// Items of the pack, for the woman.
inline constexpr int kBody = 20101001, kTrackedBody = 20101002, kHair = 20102001,
                     kOtherHair = 20102002, kThirdHair = 20102003, kTop = 20103001,
                     kOtherTop = 20103002, kBottom = 20104001, kOtherBottom = 20104002,
                     kShoes = 20106001, kHat = 20107001, kDress = 20108002, kFace = 20110001,
                     kOtherFace = 20110003, kOtherEyes = 20111002, kBrows = 20114001,
                     kBlush = 20116201, kOtherBlush = 20116202;

/// A ready module in no scene, where avatars are shown directly.
class AvatarTest : public FlowTest {
 protected:
  struct Item {
    // Implicit on purpose of the call sites: `kHat` and `{kHat, "FF0000"}` both work as an item.
    // Only the pointer to the colour is kept, so the text must outlive the item, as a literal
    // does.
    Item(int id, const char* color = "") : id(id), color(color) {}
    int id;
    const char* color;
  };

  static UserWearingData OutfitOf(const std::vector<Item>& items) {
    UserWearingData outfit;
    for (const Item& item : items) outfit.decList.push_back(Entry(item));
    return outfit;
  }

  static std::shared_ptr<PinchSelectData> Entry(const Item& item, bool selected = true,
                                                bool enabled = true) {
    // The slot and sub-slot come from the item's table row, so an id without a row cannot be used
    // here.
    const auto& row = RequireRow<DRCharacterDec>(item.id);
    return std::make_shared<PinchSelectData>(row.NodeType, row.SubNodeType, item.id, item.color,
                                             UserGender::Famale, selected,
                                             Constant::ColorSource::CSSelect, enabled, 0);
  }

  /// A woman in the default outfit with `items` over it; her parts may still be loading.
  CharacterSingle& ShowWoman(const std::vector<Item>& items = {}) {
    // Shared with the request, which fills in `characterSingle` some steps later; the wait below
    // watches for that.
    const auto handle = std::make_shared<CharacterDataExtension>();
    CharacterExtension::ShowOtherByData(
        {"7", UserGender::Famale, EncodeBase64(OutfitOf(items).ToJson())}, handle);
    StepUntil("the avatar", [&] { return bool(handle->characterSingle); });
    return *handle->characterSingle;
  }

  CharacterSingle& Dressed(CharacterSingle& avatar) {
    // Hands back the same avatar, so that calls nest, as in `Dressed(ShowWoman({kHat}))`.
    StepUntil("the avatar's parts", [&] { return avatar.IsSettled(); });
    return avatar;
  }

  static void Select(CharacterBase& avatar, const Item& item, bool selected = true,
                     bool enabled = true) {
    avatar.OnItemSelect(Entry(item, selected, enabled), UserGender::Famale);
  }

  /// The decorations of the parts that hang on the avatar.
  static std::set<int> Worn(const CharacterBase& avatar) {
    // Being a set, it shows a part that hangs there twice only once; tests that care count the
    // entities.
    std::set<int> ids;
    for (const CharacterDec* part : avatar.Object().GetAllInChildren<CharacterDec>())
      ids.insert(part->data->TypeId);
    return ids;
  }
};

}  // namespace corvane
