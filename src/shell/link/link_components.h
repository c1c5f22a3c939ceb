#pragma once

#include <functional>
#include <string>

#include "shell/link/host_transport.h"

namespace corvane {

class SceneObject;

/// Connects the module to `host`, which must outlive the run, and adds `NativeHandleComponent` to
/// the framework object. `showTip` tells a user whose token was rejected.
void RegisterLinkComponents(SceneObject& framework, HostTransport& host,
                            std::function<void(const std::string& content)> showTip);

}  // namespace corvane
