#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

// What the login's panels have in common.
namespace corvane::LoginSteps {

/// Shows the spinner until a reply hides it.
void ShowWaiting();
void ShowTip(std::string_view key);

/// Slides a panel that fills the screen to its place.
void SlideIn(SceneObject& panel, bool fromRight);

/// Closes the form that `inForm` belongs to, and changes to the editor.
void GoToEditor(const SceneObject& inForm);

}  // namespace corvane::LoginSteps
