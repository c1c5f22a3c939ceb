#pragma once

#include <string>
#include <utility>

#include "ui/ugui_form.h"

namespace corvane {

struct LoadingFormData : UserData::Record {
  LoadingFormData(std::string content, bool indicator, bool tip)
      : loadingContent(std::move(content)), showIndicator(indicator), isTip(tip) {}

  std::string loadingContent;  ///< May be empty.
  bool showIndicator;
  bool isTip;  ///< Lets touches through, rises for a second and closes itself.
};

/// The loading toast, which blocks input until its opener closes it. It opens with a
/// `LoadingFormData`.
class LoadingForm final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  void ShowText(const std::string& content);
  void RiseAndClose();

  Ref<SceneObject> _textObj;
  Ref<SceneObject> _spinObj;
};

}  // namespace corvane
