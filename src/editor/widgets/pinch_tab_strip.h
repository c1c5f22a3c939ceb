#pragma once

#include <string>

#include "editor/widgets/pinch_panel_base.h"
#include "ui/loop_list.h"
#include "ui/pooled_list.h"

namespace corvane {

/// The data of a tab strip, whose cells are all of one kind and take their size from its grid.
class PinchTabListData : public LoopListBase {
 public:
  int GetListLength() const override {
    return static_cast<int>(ListData().size()) + (_supportLoadingMore ? 1 : 0);
  }
  int GetTypeByIndex(int /*index*/) const override { return 0; }
  Vec2 GetItemSizeByIndex(int /*listIndex*/) const override { return {-1, -1}; }
};

/// What the strips of node tabs and of sub-node tabs share.
class PinchTabStrip : public PooledList {
 public:
  std::string currentItemID;  ///< The selected entry's unique id; empty while there is none.

  void SetController(PinchPanelBase& panel) { _pinchPanelForm = panel; }
  int SelectIndex() const { return _selectIndex; }
  const LoopListBase& ListBank() const { return *loopListBank; }

  /// Replaces the entries and shows them from the first one on. The selected position stays.
  template <class Range>
  void SetData(const Range& newData) {
    loopListBank->ClearData();
    loopListBank->SetRawData(newData);
    RefillCells(loopListBank->GetListLength());
  }

  SceneObject& GetObject(int index) override;
  void ProvideData(SceneObject& cell, int index) override;
  void Describe(Fields& fields) override;

 protected:
  virtual void OnCellClick(int index) = 0;

  Ref<LoopListBase> loopListBank;
  Ref<PinchPanelBase> _pinchPanelForm;
  int _selectIndex = 0;
};

}  // namespace corvane
