#include "login/login_steps.h"

#include "data/constant.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/tween.h"
#include "shell/link/procedure_base.h"
#include "ui/meta_common_ui.h"
#include "ui/ugui_form.h"

namespace corvane::LoginSteps {

void ShowWaiting() { MetaCommon::showToast("", true, 0); }

void ShowTip(std::string_view key) { MetaCommon::ShowTip(GameEntry::Localized(key)); }

void SlideIn(SceneObject& panel, bool fromRight) {
  UiRect& rect = UiRect::Of(panel);
  StopTweens(rect);
  rect.position = {(fromRight ? 0.5f : -0.5f) * kCanvasWidth, 0};
  TweenPosition(rect, Vec2(0), 0.25f);
}

void GoToEditor(const SceneObject& inForm) {
  if (auto* form = inForm.GetInParents<UGuiForm>()) form->Close();
  const auto change =
      std::make_shared<BaseChangeSceneData>(Constant::Scenes::PinchScene, ProcedureId::Pinch);
  change->IsManual = true;
  ProcedureBase::Current().ChangeToScene(change);
}

}  // namespace corvane::LoginSteps
