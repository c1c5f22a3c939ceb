#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace corvane {

class ProcedureMachine;

/// Names a procedure without naming its class. The application defines the members.
enum class ProcedureId : int;

/// One state of the application. The machine owns it for the whole run. An exception that leaves a
/// step is reported, and the machine goes on.
class Procedure : public Tracked {
 public:
  /// Once, when it is registered.
  virtual void OnInit(ProcedureMachine& /*machine*/) {}
  virtual void OnEnter() {}
  /// Every frame while it is current, after the components' updates and the frame's loads.
  virtual void OnUpdate(float /*seconds*/, float /*unscaledSeconds*/) {}
  /// It is still the current procedure during this step.
  virtual void OnLeave(bool /*shuttingDown*/) {}
};

/// Runs one procedure at a time, and holds the data that procedures hand to each other.
class ProcedureMachine : public Component {
 public:
  /// Throws when the id is taken.
  template <class T, class... Args>
  T& Register(ProcedureId id, Args&&... args) {
    return static_cast<T&>(Adopt(id, std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// Enters `entrance` in the machine's next update, when every component has started; its own
  /// first update comes a frame later. A `Change` before that takes its place.
  void Start(ProcedureId entrance) { entrance_ = entrance; }

  /// Leaves the current procedure and enters `next`, which may be the same, before it returns.
  /// Called from a leave step, it redirects the change under way. Throws for an unknown id.
  void Change(ProcedureId next);

  /// Leaves the current procedure for good; later changes do nothing.
  void ShutDown();

  /// Null before the first procedure is entered.
  Procedure* Current() const { return current_; }
  std::optional<ProcedureId> CurrentId() const;
  /// The current procedure when it is a `T`, which may be an interface; else null.
  template <class T>
  T* CurrentAs() const {
    return dynamic_cast<T*>(current_);
  }
  /// Null for an unknown id.
  Procedure* Find(ProcedureId id) const;

  template <class T>
  void SetData(std::string_view name, T value) {
    data_[std::string(name)] = std::move(value);
  }
  /// None when nothing is stored under `name`. Throws unless `T` is exactly the type stored.
  template <class T>
  std::optional<T> GetData(std::string_view name) const {
    const auto found = data_.find(name);
    if (found == data_.end()) return std::nullopt;
    if (const T* value = std::any_cast<T>(&found->second)) return *value;
    Fail("the procedure data '{}' has another type", name);
  }
  /// Gets and removes.
  template <class T>
  std::optional<T> TakeData(std::string_view name) {
    std::optional<T> value = GetData<T>(name);
    data_.erase(std::string(name));
    return value;
  }

  void OnFrame() override;

 private:
  Procedure& Adopt(ProcedureId id, std::unique_ptr<Procedure> procedure);
  Routine UpdateEveryFrame();
  void LeaveCurrent();

  std::map<ProcedureId, std::unique_ptr<Procedure>> procedures_;
  std::map<std::string, std::any, std::less<>> data_;
  std::optional<ProcedureId> entrance_;
  RoutineId updates_{};
  Procedure* current_ = nullptr;
  Procedure* next_ = nullptr;
  bool leaving_ = false;
  bool shutDown_ = false;
};

}  // namespace corvane
