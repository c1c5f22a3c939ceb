/*
 * Switches between registered procedures, running the old one's leave step and then the new one's
 * enter step within one `Change`. `Start` only notes an id, which the next `OnFrame` passes to
 * `Change`. The first change also starts a routine that updates whichever procedure is current,
 * until `ShutDown` stops it.
 */
#include "framework/procedure_machine.h"

#include "engine/core/guarded.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace corvane {

Procedure& ProcedureMachine::Adopt(ProcedureId id, std::unique_ptr<Procedure> procedure) {
  const auto [entry, added] = procedures_.try_emplace(id, std::move(procedure));
  if (!added) Fail("procedure {} is registered twice", static_cast<int>(id));
  entry->second->OnInit(*this);
  return *entry->second;
}

Procedure* ProcedureMachine::Find(ProcedureId id) const {
  const auto found = procedures_.find(id);
  return found == procedures_.end() ? nullptr : found->second.get();
}

std::optional<ProcedureId> ProcedureMachine::CurrentId() const {
  for (const auto& [id, procedure] : procedures_) {
    if (procedure.get() == current_) return id;
  }
  return std::nullopt;
}

void ProcedureMachine::Change(ProcedureId next) {
  Procedure* const procedure = Find(next);
  if (!procedure) Fail("procedure {} is not registered", static_cast<int>(next));
  if (shutDown_) return;
  entrance_.reset();
  // Set before the `leaving_` test, so that a `Change` made from a leave step only replaces the
  // target, and the outer call enters it afterwards. If A is changing to B and its leave step asks
  // for C, the machine goes from A to C without entering B.
  next_ = procedure;
  if (leaving_) return;

  if (updates_ == RoutineId{}) updates_ = StartRoutine(UpdateEveryFrame());
  LeaveCurrent();
  current_ = next_;
  RunGuarded("procedure enter step", [this] { current_->OnEnter(); });
}

void ProcedureMachine::ShutDown() {
  // Set before the leave step, which receives it as its argument and whose own calls to `Change`
  // then do nothing. The routine is stopped before `current_` becomes null, because its updates go
  // through that pointer.
  shutDown_ = true;
  StopRoutine(updates_);
  LeaveCurrent();
  current_ = nullptr;
}

void ProcedureMachine::LeaveCurrent() {
  if (!current_) return;
  leaving_ = true;
  RunGuarded("procedure leave step", [this] { current_->OnLeave(shutDown_); });
  leaving_ = false;
}

void ProcedureMachine::OnFrame() {
  // Cleared before the call, so an unregistered id throws once and not again every frame.
  if (const auto entrance = std::exchange(entrance_, std::nullopt)) Change(*entrance);
}

// A routine resumes after the frame's messages and loads have been delivered, so a procedure acts
// on them a frame sooner than it would from an update.
Routine ProcedureMachine::UpdateEveryFrame() {
  const Time& time = Service<Time>();
  while (true) {
    co_await NextFrame{};
    RunGuarded("procedure update", [&] { current_->OnUpdate(time.delta, time.unscaledDelta); });
  }
}

}  // namespace corvane
