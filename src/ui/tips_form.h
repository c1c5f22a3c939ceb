#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/canvas/ui_rect.h"
#include "ui/ugui_form.h"

namespace corvane {

struct TipsFormData : UserData::Record {
  explicit TipsFormData(std::string content) : loadingContent(std::move(content)) {}

  std::string loadingContent;
};

/// A tip that drops in from the top edge, stays for two seconds, rises and closes itself. It opens
/// with a `TipsFormData`.
class TipsForm final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;

 private:
  /// Only an estimate: the template fits the plate that is seen to the text itself.
  void SetBgSize(std::string_view text);
  void DropIn();
  void Stay();
  void Rise();

  Ref<SceneObject> _textObj;
  Ref<UiRect> _bgPanel;
};

}  // namespace corvane
