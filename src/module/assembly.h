#pragma once

#include "corvane/corvane.h"
#include "engine/scene/scene_object.h"
#include "shell/link/host_transport.h"

namespace corvane {

/// Builds the whole module in the running engine, and gives the framework's object. Nothing is sent
/// to `host` before the first frame. Fails when the options or the pack cannot be started with.
SceneObject& Assemble(const api::StartOptions& options, HostTransport& host);

}  // namespace corvane
