#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "editor/widgets/pinch_item_list_bank.h"
#include "editor/widgets/pinch_panel_base.h"
#include "framework/entity_manager.h"
#include "ui/pooled_list.h"

namespace corvane {

/// The panel's grid of decorations or of colour cards. It asks the questions that come before an
/// item's tap reaches the panel, and follows each item's load; it never changes the outfit.
class PinchItemGroup final : public PooledList {
 public:
  std::vector<GridContent> newData;              ///< What the next `refreshColorItem` shows.
  std::shared_ptr<PinchColorData> curColorData;  ///< The selected card, or null.

  /// Follows the loads of decoration parts until `OnGroupLeave`.
  void SetController(PinchPanelBase& panel);
  /// Also closes a question that is still open.
  void OnGroupLeave();

  /// Shows `newData` from the start, as colour cards or as decorations.
  void refreshColorItem(bool isColor);
  template <class Range>
  void SetData(const Range& data, bool isColor) {
    newData.assign(std::begin(data), std::end(data));
    refreshColorItem(isColor);
  }
  void setSelectColor(std::shared_ptr<PinchColorData> color) { curColorData = std::move(color); }

  void ProvideData(SceneObject& cell, int index) override;
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  using Item = std::shared_ptr<DecorationItem>;

  struct PartLoad {
    int entityId;
    Item item;
  };

  const ObjectTemplate& CellTemplate() const override;

  void OnColorClick(const std::shared_ptr<PinchColorData>& card);
  void OnItemClick(const Item& decoration, int index);
  /// These give true when they have opened a dialog, whose buttons go on with the tap.
  bool CheckMEEnable(const Item& decoration, int index);
  bool CheckBuff(const Item& decoration, int index);
  void performItemDecClick(const Item& decoration, int index);
  void LoadBackGround(const Item& decoration, const std::string& assetName);

  void OnPartSettled(const UserData& userData, bool loaded);
  void OnPartDependency(const EntityDependencyLoaded& event);
  void EndLoad(DecorationItem& decoration, bool loaded);

  Ref<PinchItemListBank> loopListBank;
  Ref<Grid> m_gridLayoutGroup;
  std::vector<std::shared_ptr<ObjectTemplate>>
      m_ItemCellList;  // The decoration cell, the colour cell.
  Ref<SceneObject> m_ColorSaveLayout;
  Ref<PinchPanelBase> _pinchPanelForm;
  bool m_IsColorItemIsShow = false;
  std::vector<Subscription> subscriptions_;
  std::vector<PartLoad> partLoads_;
  std::optional<int> dialogId_;
};

}  // namespace corvane
