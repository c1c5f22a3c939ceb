#pragma once

#include "framework/framework_settings.h"

namespace corvane {

/// Builds the framework object, once per engine, and makes it the source of all assets. Fetch its
/// components with `Require<T>()`:
///
///     FrameworkBase  ConfigStore  DataNodeTree  DataTables  DebuggerWindow  Downloader
///     EntityManager  EventBus  FileSystems  FsmRegistry  Localizer  NetworkChannels  ObjectPools
///     ProcedureMachine  ResourceManager  SceneManager  SettingStore  SoundManager  FormManager
///     WebRequests
SceneObject& CreateFramework(const FrameworkSettings& settings);

/// Stores the protected values, preferences and settings. Call it when the app is paused, since it
/// may then be killed without notice.
void SaveStoredValues(SceneObject& framework);

/// Leaves the current procedure, closes every form and hides every entity, telling each that the
/// module is shutting down, and stores the values. Call it last before the engine ends.
void ShutDownFramework(SceneObject& framework);

}  // namespace corvane
