#pragma once

#include <memory>

#include "data/catalogue.h"
#include "editor/widgets/pinch_tab_strip.h"
#include "ui/select_image_button.h"

namespace corvane {

class PinchNodeListData final : public PinchTabListData {
 public:
  /// A panel's `pid` in decimal.
  std::string InitItemUniqueID(const std::any& raw) const override;
};

/// A node's tab: its picture, whose first child marks the selected one.
class PinchNodeListItem final : public LoopItemBase {
 public:
  void ScrollCellIndex(int idx, const std::any& content, std::string_view clickUniqueID) override;
  void OnHideClick(int /*index*/) { onClick(); }

  void Describe(Fields& fields) override;

 private:
  Ref<SelectImageButton> nodeImage;
};

/// The strip of node tabs. Its entries are `std::shared_ptr<PanelItem>`.
class PinchNodeGroup final : public PinchTabStrip {
 public:
  /// Redraws the tabs, unless there is no node at `index`.
  void SetSelectIndex(int index);
  /// Null, after logging an error, when there is none at the selected position.
  std::shared_ptr<PanelItem> GetCurrentNode() const;

 private:
  void OnCellClick(int index) override;
};

}  // namespace corvane
