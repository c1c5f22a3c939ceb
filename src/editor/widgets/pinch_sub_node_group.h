#pragma once

#include <memory>

#include "data/catalogue.h"
#include "editor/widgets/pinch_tab_strip.h"

namespace corvane {

class PinchSubNodeListData final : public PinchTabListData {
 public:
  /// An entry's `sid` in decimal.
  std::string InitItemUniqueID(const std::any& raw) const override;
  /// 0, or for the extra slot 1 while more is to come and else 2.
  int GetTypeByIndex(int index) const override;
};

/// A sub-node's tab: the text of its own object, opaque and bold when selected.
class PinchSubNodeListItem final : public LoopItemBase {
 public:
  void ScrollCellIndex(int idx, const std::any& content, std::string_view clickUniqueID) override;
};

/// The strip of sub-node tabs. Its entries are `std::shared_ptr<PanelSubItem>`.
class PinchSubNodeGroup final : public PinchTabStrip {
 public:
  Ref<SceneObject> mSubNodeObj;  ///< What the panel shows and hides.

  /// An index outside the entries selects the first one.
  void SetSelectIndex(int index);
  /// Null when there is none.
  std::shared_ptr<PanelSubItem> GetCurrentSubNode() const;
  /// Forgets the entries but not the position, which carries over to the next node.
  void ClearCurrentSubNode();

  void Describe(Fields& fields) override;

 private:
  void OnCellClick(int index) override;
};

}  // namespace corvane
