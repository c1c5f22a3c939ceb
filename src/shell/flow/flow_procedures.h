#pragma once

namespace corvane {

/// Registers the procedures from launch to preload, the scene change and the idle procedure, and
/// makes the launch the machine's entrance.
void RegisterFlowProcedures();

}  // namespace corvane
