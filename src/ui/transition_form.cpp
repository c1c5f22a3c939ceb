/*
 * Drives the progress screen of a scene change. Opening measures the screen and, when given scene
 * data, resets the status line, title image and bar; calls to `Progress` then move the bar.
 */
#include "ui/transition_form.h"

#include "shell/core/game_entry.h"

namespace corvane {

void TransitionForm::Progress(float progress, std::string_view loadString) {
  // A manual change fills only the first half of the bar: 0.8 is drawn as 0.4.
  if (_baseChangeSceneData && _baseChangeSceneData->IsManual) progress *= 0.5f;
  screen_.Show(progress, screen_.barSize.y, loadString);
}

void TransitionForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  screen_.Describe(fields);
}

void TransitionForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Comes before the early return, so the screen is measured with or without scene data.
  screen_.Measure();
  if (!userData) return;
  _baseChangeSceneData = userData.As<BaseChangeSceneData>();
  if (!_baseChangeSceneData)
    Fail("the transition form opens with a BaseChangeSceneData or nothing");
  screen_.loadText->text = GameEntry::Localized("downloading_res");
  screen_.titleImg->SetActive(_baseChangeSceneData->TransitionType !=
                              TransitionType::TranstionLiveType);
  screen_.slider->SetValue(0);
}

}  // namespace corvane
