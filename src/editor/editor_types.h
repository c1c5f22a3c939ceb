#pragma once

namespace corvane {

/// Registers the editor's procedure, and lets templates name its forms and widgets.
void RegisterEditorTypes();

}  // namespace corvane
