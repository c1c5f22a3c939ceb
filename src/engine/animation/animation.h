#pragma once

namespace corvane {

/// The state-machine decoder and this folder's components.
void RegisterAnimationTypes();

/// Advances every enabled animator by the frame's scaled time.
void StepAnimators();

/// Swings every enabled set of spring bones; it comes after everything else that moves a joint.
void StepCloth();

}  // namespace corvane
