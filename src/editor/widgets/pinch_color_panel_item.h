#pragma once

#include <functional>
#include <memory>

#include "editor/widgets/pinch_item_list_bank.h"
#include "editor/widgets/pinch_panel_base.h"
#include "engine/canvas/ui_text.h"
#include "ui/pooled_list.h"
#include "ui/rounded_rect.h"

namespace corvane {

/// The grid's cell of a colour card, or of the entry that opens the colour picker.
class PinchColorPanelItem final : public PooledCell {
 public:
  std::function<void(const std::shared_ptr<PinchColorData>&)> cellClickAction;
  Ref<PinchPanelBase> pinchPanelForm;

  /// Ignores anything but a colour entry.
  void ScrollToColorItem(int cellIndex, const GridContent& content);
  /// Runs the entry's own action, then `cellClickAction`.
  void onCellClick();

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<SceneObject> selectedImg;
  Ref<RoundedRect> roundedRect;
  Ref<SceneObject> m_CustomItem;
  Ref<SceneObject> m_NormalItem;
  Ref<SceneObject> m_NormalItemGoldLayout;
  Ref<UiText> m_NormalItemGoldTV;
  Ref<SceneObject> m_NormalItemGoldBG;
  Ref<SceneObject> m_CustomItemGoldLayout;
  Ref<UiText> m_CustomItemGoldTV;
  Ref<SceneObject> m_CustomItemGoldBG;
  Ref<RoundedRect> m_CustomItemRoll;

  std::shared_ptr<PinchColorData> curItem;
  int index = 0;
};

}  // namespace corvane
