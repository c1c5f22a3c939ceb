/*
 * Opens, finds and closes forms by id, and animates opacities and sliders. An id leads to a table
 * row, and the row to the asset path under which the form manager is asked; an id without a row
 * yields nothing. Both animations run on one shared glide that passes a new value to a setter each
 * frame.
 */
#include "ui/ui_extension.h"

#include <algorithm>
#include <cmath>

#include "data/tables.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "ui/transition_form.h"
#include "ui/ugui_form.h"

namespace corvane::UIExtension {
namespace {

const DRUIForm* RowOf(UIFormId id) { return FindRow<DRUIForm>(static_cast<int>(id)); }

std::string PathOf(const DRUIForm& row, AssetUtility::SubDir subDir = AssetUtility::SubDir::None) {
  return AssetUtility::getUIFromAsset(row.AssetName, subDir, row.UpdateType);
}

// Time moves on before the first value is set. With a duration of 0.1 and frames of 0.04 seconds,
// the fractions are 0.4, 0.8 and then 1, held down from 1.2. A duration of zero skips the loop and
// sets the end value at once, without dividing by it.
template <class Setter>
Routine Glide(float from, float to, float duration, Setter set) {
  for (float time = 0; time < duration;) {
    time += Service<Time>().delta;
    set(std::lerp(from, to, std::min(time / duration, 1.0f)));
    co_await EndOfFrame{};
  }
  set(to);
}

}  // namespace

std::optional<int> OpenUIForm(FormManager& ui, UIFormId id, UserData userData,
                              AssetUtility::SubDir subDir) {
  const DRUIForm* row = RowOf(id);
  if (!row) return std::nullopt;
  const std::string path = PathOf(*row, subDir);
  // Refuses a second request, such as a double tap, while the first is still loading, unless the
  // row allows several instances.
  if (!row->AllowMultiInstance && ui.IsLoading(path)) return std::nullopt;
  return ui.Open(path, row->UIGroupName, row->PauseCoveredUIForm, std::move(userData));
}

std::optional<int> ShowUIForm(FormManager& ui, UIFormId id, UserData userData,
                              AssetUtility::SubDir subDir) {
  return OpenUIForm(ui, id, std::move(userData), subDir);
}

void CloseUIForm(FormManager& ui, const UGuiForm& form) { ui.Close(form); }

FormLogic* GetActiveFormById(const FormManager& ui, UIFormId id) {
  const DRUIForm* row = RowOf(id);
  return row ? ui.Find(PathOf(*row)) : nullptr;
}

std::vector<FormLogic*> GetActiveFormsById(const FormManager& ui, UIFormId id) {
  const DRUIForm* row = RowOf(id);
  return row ? ui.FindAll(PathOf(*row)) : std::vector<FormLogic*>{};
}

TransitionForm* GetTransitionForm(const FormManager& ui) {
  // The cast gives null when the top form of the group is of another type.
  return dynamic_cast<TransitionForm*>(ui.TopOfGroup("Transition"));
}

// The group is taken by value so that the coroutine holds it between frames; the setter refers to
// that copy. The glide starts from the present alpha, so a fade that was cut short at 0.6 goes on
// from there.
Routine FadeToAlpha(Ref<AlphaGroup> group, float alpha, float duration) {
  const auto set = [&group](float now) { group->alpha = now; };
  co_await Glide(group->alpha, alpha, duration, set);
}

Routine SmoothValue(Ref<Slider> slider, float value, float duration) {
  const auto set = [&slider](float now) { slider->SetValue(now); };
  co_await Glide(slider->Value(), value, duration, set);
}

void ChangeUIMode(FormManager& ui, int mode) {
  ui.canvasMode = mode;
  // Other modes are only stored, and the groups stay where they are.
  if (mode != 1 && mode != 2) return;
  for (const FormGroup& group : ui.Groups()) {
    SceneObject& display = group.display->Object();
    display.SetParent(mode == 1 ? &ui.PlainRoot() : &ui.CameraRoot());
    // Reset after the change of parent, so that the group sits at the origin of its new root at
    // full scale.
    display.SetLocalPosition(Vec3(0));
    display.SetLocalScale(Vec3(1));
  }
}

}  // namespace corvane::UIExtension
