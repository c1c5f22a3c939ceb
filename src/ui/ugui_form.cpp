/*
 * Gives forms their common life cycle. `OnInit` must run first, since fading and depth changes use
 * the canvas and alpha group it fetches. Each update watches for a tap on blank space, and closing
 * goes through the UI manager, either directly or at the end of a fade routine.
 */
#include "ui/ugui_form.h"

#include "engine/canvas/pointer.h"
#include "engine/core/services.h"
#include "engine/scene/fields.h"
#include "engine/scene/input.h"
#include "shell/core/game_entry.h"
#include "ui/sound_extension.h"
#include "ui/ugui_group_helper.h"
#include "ui/ui_extension.h"

namespace corvane {

void UGuiForm::Close(bool ignoreFade) {
  // Comes first because a fade-in still running would fight the fade-out over the same alpha.
  StopAllRoutines();
  if (ignoreFade) {
    UIExtension::CloseUIForm(GameEntry::UI(), *this);
  } else {
    StartRoutine(FadeOutAndClose());
  }
}

void UGuiForm::CheckGuiRaycastObjects() {
  click_state = false;
  std::vector<SceneObject*> hits;
  RaycastUi(Service<Input>().PointerPosition(), hits, &Object());
  if (hits.empty()) Close();
}

void UGuiForm::PlayUISound(int uiSoundId) {
  SoundExtension::PlayUISound(GameEntry::Sound(), uiSoundId);
}

void UGuiForm::Describe(Fields& fields) { fields.Add("closeOnClickBlank", closeOnClickBlank); }

void UGuiForm::OnInit(const UserData& /*userData*/) {
  m_CachedCanvas = Object().GetOrAdd<Canvas>();
  m_CachedCanvas->overrideSorting = true;
  // Read before any depth change, since `OnDepthChanged` overwrites the canvas's order and needs
  // the template's value each time.
  originalDepth_ = m_CachedCanvas->sortingOrder;
  m_CanvasGroup = Object().GetOrAdd<AlphaGroup>();
  UiRect::Of(*this).Stretch();
}

void UGuiForm::OnUpdate(float /*seconds*/, float /*unscaledSeconds*/) {
  if (!closeOnClickBlank) return;
  const Input& input = Service<Input>();
  if (input.PointerWentDown()) click_state = true;
  // A release counts only after a press seen by this form, so letting go of the tap that opened it
  // does not close it.
  if (input.PointerWentUp() && click_state) CheckGuiRaycastObjects();
}

void UGuiForm::OnDepthChanged(int groupDepth, int depthInGroup) {
  // In group depth 1, at depth 2, with a template order of 5, the target is 10000 + 200 + 5 =
  // 10205. From 5 the delta is 10200, which takes a nested canvas from 6 to 10206 and keeps it one
  // above. Repeating the call gives a delta of 0.
  const int delta = groupDepth * UGuiGroupHelper::DepthFactor + depthInGroup * DepthFactor +
                    originalDepth_ - Depth();
  Object().CollectInChildren(m_CachedCanvasContainer);
  for (Canvas* canvas : m_CachedCanvasContainer) canvas->sortingOrder += delta;
  m_CachedCanvasContainer.clear();
}

void UGuiForm::FadeIn() {
  m_CanvasGroup->alpha = 0;
  StopAllRoutines();
  StartRoutine(UIExtension::FadeToAlpha(m_CanvasGroup, 1, FadeTime));
}

Routine UGuiForm::FadeOutAndClose() {
  co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0, FadeTime);
  UIExtension::CloseUIForm(GameEntry::UI(), *this);
}

}  // namespace corvane
