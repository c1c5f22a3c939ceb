#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "data/res_struct.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui_text.h"
#include "ui/ugui_form.h"

namespace corvane {

/// Loads the records of its `LoadResBaseFormData` into the dynamic cache and shows the progress.
/// When all count as loaded it runs the completion action and closes itself. A record that has
/// failed three times counts as loaded.
class LoadResBaseForm final : public UGuiForm {
 public:
  /// Set by those who ask it to close; the form itself goes by its progress.
  bool isCanClose = false;

  /// Starts, or starts again, the load of every record.
  void StartLoad();
  void LoadRetry(const ResStruct& record) { LoadRes(record); }
  /// Does nothing until everything counts as loaded.
  void CloseUIForm();

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  void LoadRes(const ResStruct& record);
  void OnLoaded(const std::string& resName);
  void OnFailed(const std::string& resName, const std::string& path, const std::string& error);
  void RefreshProgrss(float num);

  Ref<Slider> progrss;
  Ref<UiText> progrssLb;
  std::optional<LoadResBaseFormData> resData;  // A copy, so that no opening sees another's counts.
  float _progressValue = 0;
};

}  // namespace corvane
