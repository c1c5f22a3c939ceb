#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/outfit.h"
#include "engine/canvas/ui_image.h"
#include "shell/link/web_service.h"
#include "ui/pooled_list.h"

namespace corvane {

/// The cell of one saved outfit; it follows its entry's mark.
class PinchHistoryItem final : public Component {
 public:
  /// An entry without a cover leaves the picture as it is.
  void UpdateHistoryItemData(std::shared_ptr<WearingData> entry);

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<SceneObject> selectedObject;
  Ref<UiImage> previewImage;
  std::shared_ptr<WearingData> _currentItem;
};

/// The signed-in user's saved outfits, fetched when the list starts. At most one is selected.
class PinchHistoryScrollList final : public PooledList {
 public:
  /// Optional; runs with the tapped entry, whose `isSelected` has been toggled.
  std::function<void(const std::shared_ptr<WearingData>&)> clickAction;

  void refreshData();
  void setNeedsRefreshData() { _needsRefreshData = true; }
  void refreshDataIfNeeded();
  /// Unselects every entry.
  void ResetData();
  void OnItemCellClick(int index);

  void ProvideData(SceneObject& cell, int index) override;
  void Describe(Fields& fields) override;
  void OnStart() override { refreshData(); }

 private:
  void OnHistory(const std::shared_ptr<PinchHistoryResponse>& response,
                 const std::optional<WebError>& error);

  Ref<SceneObject> mHistoryPanel;
  Ref<SceneObject> mEmptyLabel;
  std::vector<std::shared_ptr<WearingData>> entries_;
  bool _needsRefreshData = false;
};

}  // namespace corvane
