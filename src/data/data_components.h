#pragma once

namespace corvane {

class SceneObject;

/// Adds the texture pipeline, the dynamic asset cache and the shared loader to the framework
/// object, and installs the dictionary reader.
void RegisterDataComponents(SceneObject& framework);

}  // namespace corvane
