#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/ui_image.h"
#include "ui/pooled_list.h"

namespace corvane {

class PosePanelForm;

struct PosePanelItemData {
  std::string assertName;  ///< Of its icon.
  bool isSelected = false;
  int poseId = 0;
};

/// A cell of the pose list. Its frame follows the selection of the item that it shows.
class PosePanelItem final : public PooledCell {
 public:
  void ScrollToPoseItem(std::shared_ptr<PosePanelItemData> itemData, bool isSelected);

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<SceneObject> selecteBorder;
  Ref<UiImage> poseIcon;
  std::shared_ptr<PosePanelItemData> _curItemData;
  bool _preSelecteStatus = false;
};

/// The rows of the Pose table that have an icon. At most one is selected.
class PoseScrollList final : public PooledList {
 public:
  /// Selects that item, or none when it was selected.
  void OnItemCellClick(int index);

  void ProvideData(SceneObject& cell, int idx) override;
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnEnable() override;

 private:
  Ref<corvane::PosePanelForm> PosePanelForm;
  std::vector<std::shared_ptr<PosePanelItemData>> _itemDatas;
};

}  // namespace corvane
