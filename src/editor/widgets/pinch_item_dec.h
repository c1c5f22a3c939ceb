#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "data/rows.h"
#include "editor/widgets/pinch_item_list_bank.h"
#include "editor/widgets/pinch_panel_base.h"
#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_text.h"
#include "ui/pooled_list.h"

namespace corvane {

/// Shows a decoration's icon in `image`, which is empty until the icon has loaded.
void ShowItemIcon(UiImage& image, const DRCharacterDec& row);

/// The grid's cell of one decoration. It follows the item's marks and load state in every frame.
class PinchItemDec final : public PooledCell {
 public:
  std::function<void(const std::shared_ptr<DecorationItem>&)> cellClickAction;
  Ref<PinchPanelBase> pinchPanelForm;

  /// Ignores anything but a decoration that has a table row.
  void ScrollCellIndex(const GridContent& content);
  void OnCellClick();

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  static constexpr float _refreshTagTimeCD = 5;

  /// Null unless the item has a buff label.
  const ItemLabelExtra* Buff() const;
  /// Owned, or in use with time left.
  bool HasLiveBuff() const;
  void ShowCaption();
  void ShowTags();
  void ShowCountdown();
  Routine CountDown(int seconds);
  void ShowMarks();
  void StepProgress();
  void StepTags();

  Ref<SceneObject> selectRawImage;
  Ref<UiImage> picRawImage;
  Ref<SceneObject> progressImg;
  Ref<UiRect> maskImage;
  Ref<SceneObject> priceObj;
  Ref<UiText> originPriceText;
  Ref<UiText> curPriceText;
  Ref<SceneObject> countdownObj;
  Ref<UiImage> tagImage;
  Ref<UiImage> tagImageExtra;
  Ref<UiText> tagText;
  Ref<SceneObject> disabledImg;
  Ref<SceneObject> hideMask;

  std::shared_ptr<DecorationItem> curItem;
  float _originMaskWidth = 0;
  float _refreshTagTime = 0;
  RoutineId CountDownRoutine{};
};

}  // namespace corvane
