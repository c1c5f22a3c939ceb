#pragma once

#include <optional>
#include <vector>

#include "data/asset_utility.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/core/user_data.h"
#include "framework/form_manager.h"
#include "ui/ui_form_id.h"

namespace corvane {

class TransitionForm;
class UGuiForm;

namespace UIExtension {

/// Opens the form of a UIForm row, and gives its serial id. Gives none, and opens nothing, without
/// a row and while a single-instance form of that template is still loading.
std::optional<int> OpenUIForm(FormManager& ui, UIFormId id, UserData userData = {},
                              AssetUtility::SubDir subDir = AssetUtility::SubDir::None);
/// The same as `OpenUIForm`.
std::optional<int> ShowUIForm(FormManager& ui, UIFormId id, UserData userData = {},
                              AssetUtility::SubDir subDir = AssetUtility::SubDir::None);
void CloseUIForm(FormManager& ui, const UGuiForm& form);

/// These find only forms that were opened without a sub-folder.
FormLogic* GetActiveFormById(const FormManager& ui, UIFormId id);
std::vector<FormLogic*> GetActiveFormsById(const FormManager& ui, UIFormId id);
/// The top form of the group "Transition" when it is one, else null.
TransitionForm* GetTransitionForm(const FormManager& ui);

/// These change the value at a constant rate over `duration` seconds of scaled time.
Routine FadeToAlpha(Ref<AlphaGroup> group, float alpha, float duration);
Routine SmoothValue(Ref<Slider> slider, float value, float duration);

/// Moves every group under the plain root (1) or the camera's (2). Other modes are only stored.
void ChangeUIMode(FormManager& ui, int mode);

}  // namespace UIExtension
}  // namespace corvane
