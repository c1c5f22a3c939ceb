#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/colors.h"
#include "data/constant.h"
#include "data/json_members.h"
#include "data/outfit.h"
#include "engine/core/user_data.h"
#include "shell/core/loom_timer.h"

namespace corvane {

enum class ItemLabelType { Hot = 1, NewStyle, TimeLimit, NVIP, Custom, Discount, Buff };

enum class LabelExtraStatus {
  NotOwned = 0,
  Owned = 1,  ///< Bought, not in use.
  Used = 2,   ///< In use; the buff runs while its countdown is above 0.
};

enum class PanelItemStatus { NotOwned = 0, Owned = 1 };

enum class PanelItemMaskStatus {
  Show = 1,
  Hide = 2,  ///< Hidden unless owned and priced.
  Open = 3,  ///< Choosing it records `isOpenMask` in the outfit.
};

enum class PanelItemLoadStatus {
  AssetsLoadStatus_Unkonw = 0,
  AssetsLoadStatus_Success,
  AssetsLoadStatus_Failed,
  AssetsLoadStatus_Loading,
};

/// The buff of a `Buff` item.
class ItemLabelExtra {
 public:
  /// Lowers `countdown` once per second of game time until it is 0, in place of any countdown that
  /// runs already.
  void CheckBuffCountdown();
  void StopCountDown();

  int countdown = 0;  ///< Seconds left.
  std::string tagname;
  LabelExtraStatus owned = LabelExtraStatus::NotOwned;
  int buff = 0;

  CORVANE_JSON_MEMBERS(ItemLabelExtra, countdown, tagname, owned, buff)

 private:
  std::optional<LoomTimer> timer_;
};

/// An item's price and tag.
struct ItemLabel {
  /// `type`, or `Discount` when it is not given and the price is reduced. 0 or below: no tag.
  ItemLabelType getType() const;

  ItemLabelType type{};
  int64_t startTime = 0;
  int64_t endTime = 0;  ///< The end of a time-limited offer, in Unix seconds.
  int nvip = 0;
  int presentPrice = 0;  ///< Coins; above 0 means that the item must be bought.
  int originalPrice = 0;
  std::string customText;
  std::shared_ptr<ItemLabelExtra> extra;  ///< Null unless the back-end sends one.

  CORVANE_JSON_MEMBERS(ItemLabel, type, startTime, endTime, nvip, presentPrice, originalPrice,
                       customText, extra)
};

/// One catalogue item. The panel and the grid share it and write its client state in place.
struct DecorationItem : UserData::Record {
  /// Despite its name, true when the item may be chosen.
  bool isDisabled() const { return is_disabled == 0; }
  bool isHide() const { return is_hide == PanelItemMaskStatus::Hide && !IsOwned(); }
  /// Priced and bought; a free item is never owned.
  bool IsOwned() const { return HasPrice() && status == PanelItemStatus::Owned; }
  bool IsFree() const { return !HasPrice(); }
  bool HasPrice() const { return label && label->presentPrice > 0; }
  /// A new item with this one's `nid`, `type` and `is_disabled`, sharing its label and colour.
  std::shared_ptr<DecorationItem> clone() const;

  int nid = 0;  ///< The id of its CharacterDec row.
  Constant::NodeType type{};
  std::shared_ptr<ItemLabel> label;  ///< Null for a free item without a tag.
  PanelItemStatus status = PanelItemStatus::NotOwned;
  int is_disabled = 0;
  PanelItemMaskStatus is_hide{};

  PanelItemLoadStatus updateStatus = PanelItemLoadStatus::AssetsLoadStatus_Unkonw;
  float updateProgress = 0;   ///< 0 to 1.
  float dependenceCount = 0;  ///< Dependency assets to load.
  float currentIndex = 0;     ///< Dependency assets loaded.
  bool isSelected = false;    ///< Mirrors the outfit.
  std::shared_ptr<ColorItem> nodeColor;

  CORVANE_JSON_MEMBERS(DecorationItem, nid, type, label, status, is_disabled, is_hide)
};

/// None is null.
using DecorationList = std::vector<std::shared_ptr<DecorationItem>>;

/// The items on offer for one slot.
struct PanelItem {
  /// The female list when the signed-in user is `Famale`, otherwise the male one.
  DecorationList& GetCurrentNodes();

  Constant::NodeType pid{};
  DecorationList maleNodes;
  DecorationList femaleNodes;

  CORVANE_JSON_MEMBERS(PanelItem, pid, maleNodes, femaleNodes)
};

/// The items of one sub-slot, gathered by the editor.
struct PanelSubItem {
  /// The female list when the signed-in user is `Famale`, otherwise the male one.
  DecorationList& GetCurrentSubNodes();

  Constant::SubNodeType sid{};
  std::string text;  ///< The tab's title.
  DecorationList maleSubNodes;
  DecorationList femaleSubNodes;
};

/// The shop's catalogue.
struct ShopPanelResponse {
  std::shared_ptr<WearingData> basic;  ///< The signed-in user's outfit record, or null.
  std::vector<std::shared_ptr<PanelItem>> panels;

  CORVANE_JSON_MEMBERS(ShopPanelResponse, basic, panels)
};

}  // namespace corvane
