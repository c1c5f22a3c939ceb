#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "editor/pinch_pay_data.h"
#include "engine/core/color.h"
#include "ui/pooled_list.h"

namespace corvane {

class UiText;

/// A row of a payment form. Template handler: "OnCellClick".
class PinchPaymentItem final : public PooledCell {
 public:
  void ScrollCellIndex(const PinchPayItemData& entry);
  /// Ticks or unticks the entry.
  void OnCellClick();
  static Color hexColor(std::string_view text);

  void Describe(Fields& fields) override;

  std::function<void(const PinchPayItemData&)> cellClickAction;

 private:
  void ShowColor(const PinchColorData& card);
  void ShowDecoration(const DecorationItem& decoration);
  void ShowTick();

  // Template fields.
  Ref<SceneObject> selecteObj;
  Ref<SceneObject> unSelecteObj;
  Ref<UiText> itemNameText;
  Ref<UiText> coinText;
  Ref<UiText> leftTimeText;
  Ref<SceneObject> picRawImage;    // With a UiImage.
  Ref<SceneObject> colorRawImage;  // With a UiImage.

  std::optional<PinchPayItemData> curItem;
};

/// The list of a payment form. Template field: "item".
class PinchPaymentGroup final : public PooledList {
 public:
  /// Shows the entries, all ticked. Without entries nothing changes.
  void SetData(const PinchPaymentFormData& formData);
  void OnItemCellClick(const PinchPayItemData& entry);
  void ProvideData(SceneObject& cell, int index) override;

  std::function<void(const PinchPayItemData&)> OnDecItemClick;

 private:
  PinchPayList _itemDatas;
};

}  // namespace corvane
