/*
 * Drives a component's steps from its own flag and the state of its object. `Refresh` compares
 * what should be with what is and runs only the steps that differ.
 */
#include "engine/scene/component.h"

#include "engine/core/guarded.h"
#include "engine/core/services.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace corvane {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
  return Service<Routines>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Service<Routines>().Stop(id); }

void Component::StopAllRoutines() { Service<Routines>().StopAll(*this); }

void Component::Refresh() {
  if (!awake_ && object_->ActiveInHierarchy()) {
    // Set before the step runs, so that a `Refresh` from inside `OnWake` does not wake it again. A
    // disabled component wakes too.
    awake_ = true;
    RunStep(&Component::OnWake);
  }
  // Read after waking, because `OnWake` may have called `SetEnabled`.
  const bool running = enabled_ && object_->ActiveInHierarchy();
  if (running == running_) return;
  running_ = running;
  Service<World>().SetStepped(*this, running);
  RunStep(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunStep(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (...) {
    ReportCurrentException(TypeName(typeid(*this)) + " on " + object_->Path());
  }
}

}  // namespace corvane
