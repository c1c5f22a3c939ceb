#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/colors.h"
#include "ui/pooled_list.h"
#include "ui/ugui_form.h"

namespace corvane {

class PinchColorPanelForm;

struct PinchColorPanelFormData : UserData::Record {
  /// Optional; no colour and -1 stand for "none selected".
  std::function<void(const std::optional<std::string>& color, int index)> m_ColorItemClickAction;
  std::vector<ColorItem> m_SubNodes;  ///< Emptied when the form closes.
};

struct PinchColorItemData {
  bool isSelected = false;
  std::string color = "000000";
};

/// The list of the colour-list form. Its cells look as their template does.
class PinchColorPanelGroup final : public PooledList {
 public:
  void SetController(PinchColorPanelForm& form);
  /// An empty list changes nothing.
  void SetData(const std::vector<ColorItem>& colors);
  void OnItemCellClick(int index);
  /// Unselects every entry.
  void ResetAllData();

  void ProvideData(SceneObject& cell, int index) override;

 private:
  Ref<PinchColorPanelForm> m_pinchColorPanelForm;
  std::vector<PinchColorItemData> _itemDatas;
};

/// A plain list of colours to pick one from. It opens with a `PinchColorPanelFormData`.
class PinchColorPanelForm final : public UGuiForm {
 public:
  void OnInvokeColorItemClick(const std::optional<std::string>& color, int index) const;
  void OnSelectedIdx(const std::optional<std::string>& color, int index) const {
    OnInvokeColorItemClick(color, index);
  }
  void OnResetData();

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool shuttingDown, const UserData& userData) override;

 private:
  Ref<PinchColorPanelGroup> pinchColorGroup;
  std::shared_ptr<PinchColorPanelFormData> m_FormData;
};

}  // namespace corvane
