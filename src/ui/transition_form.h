#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/gfx/texture.h"
#include "shell/link/scene_change_data.h"
#include "ui/progress_screen.h"
#include "ui/ugui_form.h"

namespace corvane {

/// Covers a scene change, whose `BaseChangeSceneData` it opens with, or with none the idle module.
class TransitionForm final : public UGuiForm {
 public:
  /// Draws `progress`, 0 to 1, or half of it for a manual change. A `loadString` that is not empty
  /// replaces the status line.
  void Progress(float progress, std::string_view loadString = {});
  void SetCustomResCount(int count) { customResCount_ = count; }

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  ProgressScreen screen_;
  std::shared_ptr<BaseChangeSceneData> _baseChangeSceneData;
  int customResCount_ = 0;
};

/// Describes a transition to those who follow it. Every callback is optional.
struct TransitionFormData {
  using TransitionCallback = Signal<float, const std::string&>;

  explicit TransitionFormData(TransitionType transitionType, std::string title = {},
                              std::shared_ptr<Texture> icon = {})
      : iconTexture(std::move(icon)), name(std::move(title)), type(transitionType) {}

  bool IsLoadFinish() const { return isLoadFinish; }
  void changeProgress(float progress, const std::string& status) const {
    progressAction(progress, status);
  }
  void callBackProgress(float progress, bool finished) const {
    if (chanageProgressCallBack) chanageProgressCallBack(progress, finished);
  }
  void complete() const {
    if (completeAction) completeAction();
  }
  void callBackLoadFinish(bool success) const {
    if (loadSceneFinishCallBack) loadSceneFinishCallBack(success);
  }

  std::shared_ptr<Texture> iconTexture;
  std::string name;
  TransitionType type;
  bool isAuto = true;
  bool isLoadFinish = false;
  TransitionCallback progressAction;
  std::function<void()> completeAction;
  std::function<void(float progress, bool finished)> chanageProgressCallBack;
  std::function<void(bool success)> loadSceneFinishCallBack;
};

}  // namespace corvane
