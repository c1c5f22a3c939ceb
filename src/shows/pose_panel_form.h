#pragma once

#include <functional>
#include <memory>

#include "engine/canvas/button.h"
#include "ui/ugui_form.h"

namespace corvane {

/// Each action is optional.
struct PosePanelFormData : UserData::Record {
  std::function<void()> readyClickAction;
  /// The panel closes without a confirmed pose.
  std::function<void()> cancleClickAction;
  /// The selection changed: a Pose row, or 0 for none.
  std::function<void(int poseId)> onItemClickAction;
};

/// The sheet of poses in photo mode. It opens with a `PosePanelFormData`.
class PosePanelForm final : public UGuiForm {
 public:
  void OnItemClick(int id);
  void OnRealdyClick();

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool shuttingDown, const UserData& userData) override;

 private:
  void OnCloseClick() { Close(); }

  Ref<Button> readyButton;
  std::shared_ptr<PosePanelFormData> formData;  // Until the pose is confirmed.
};

}  // namespace corvane
