/*
 * Holds the UI's two setup steps: one makes component types known by name, the other describes the
 * form and sound groups. The second only writes to the settings object passed in, so it opens
 * nothing itself.
 */
#include "ui/ui_setup.h"

#include "engine/scene/component_registry.h"
#include "ui/dialog_form.h"
#include "ui/load_res_base_form.h"
#include "ui/loading_form.h"
#include "ui/resource_download.h"
#include "ui/select_image_button.h"
#include "ui/select_text_button.h"
#include "ui/small_widgets.h"
#include "ui/switch_button.h"
#include "ui/tips_form.h"
#include "ui/transition_form.h"
#include "ui/ugui_group_helper.h"

namespace corvane {

void RegisterUiComponents() {
  RegisterComponents<DialogForm, TipsForm, LoadingForm, LoadResBaseForm, TransitionForm,
                     ResourceDownload>();
  RegisterComponents<SelectImageButton, AlphaImageButton, SelectTextButton, RoundBgTextSelectButton,
                     SwitchButton>();
  RegisterComponents<RoundedRect, DotLine, SpiriteFitImage, TextLocalization, CoinGroup,
                     InputButton, Spinner, WebpPlayer>();
}

void AddUiGroups(FrameworkSettings& settings) {
  // A preload that has begun behind the transition cover takes over from it, and both cover what a
  // scene's own forms ask.
  settings.formGroups = {{"Default", 0}, {"Popup", 1},      {"Dialog", 2}, {"Toast", 3},
                         {"Preload", 4}, {"Transition", 5}, {"Tips", 6}};
  // The display is a component added to the group's own object, so the returned reference is good
  // only while that object keeps it.
  settings.addFormGroupDisplay = [](SceneObject& group) -> FormGroupDisplay& {
    return group.Add<UGuiGroupHelper>();
  };
  // Appended, while the form groups above are assigned: sound groups set earlier survive this
  // call, earlier form groups do not.
  settings.soundGroups.push_back({"UISound"});
}

}  // namespace corvane
