#pragma once

#include "framework/framework_settings.h"

namespace corvane {

/// Lets templates name the common forms and the widgets.
void RegisterUiComponents();

/// Adds the groups that the UIForm table names, and the group of the UI's sounds.
void AddUiGroups(FrameworkSettings& settings);

}  // namespace corvane
