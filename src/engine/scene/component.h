#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace corvane {

class Fields;
class SceneObject;

/// A piece of behaviour or data on a scene object, which owns it.
///
/// A constructor only sets defaults: a template's fields are filled in after it, and a template is
/// built once without waking just to check it. The steps are public because their overrides are
/// detected at compile time, so that a component costs nothing in the passes it does not use. An
/// exception that leaves a step is reported, and the frame goes on.
class Component : public Tracked {
 public:
  SceneObject& Object() const { return *object_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return running_; }

  /// Runs the first step at once. The routine goes on while the object is inactive, and dies with
  /// this component.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Names the fields that a template may set and the handlers that may be called by name.
  virtual void Describe(Fields& /*fields*/) {}

  /// Once, at once, when the object first is active.
  virtual void OnWake() {}
  /// Whenever the component becomes active and enabled, and whenever that ends (also by
  /// destruction).
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before the first of the three steps below.
  virtual void OnStart() {}
  /// 50 times a second of scaled time.
  virtual void OnFixedStep() {}
  /// The update of every frame.
  virtual void OnFrame() {}
  /// Every frame, after animation.
  virtual void OnLateFrame() {}
  /// At the end of the frame in which the object was destroyed, when the component had woken.
  virtual void OnDestroy() {}

  /// The object, or one of its ancestors, got another parent or place among its siblings.
  virtual void OnParentChanged() {}
  /// A child of the object came, went, changed its place or was switched on or off.
  virtual void OnChildrenChanged() {}

 private:
  friend class SceneObject;
  friend class World;

  enum Pass : uint8_t { kStart = 1, kFixed = 2, kFrame = 4, kLate = 8 };

  template <class T>
  static constexpr uint8_t PassesOf() {
    using Inherited = void (Component::*)();
    return (std::is_same_v<decltype(&T::OnStart), Inherited> ? 0 : kStart) |
           (std::is_same_v<decltype(&T::OnFixedStep), Inherited> ? 0 : kFixed) |
           (std::is_same_v<decltype(&T::OnFrame), Inherited> ? 0 : kFrame) |
           (std::is_same_v<decltype(&T::OnLateFrame), Inherited> ? 0 : kLate);
  }

  /// Wakes, enables or disables, as the object's and its own flags now ask.
  void Refresh();
  void RunStep(void (Component::*step)());

  SceneObject* object_ = nullptr;
  uint8_t passes_ = 0;  // `kStart` is cleared once it has run.
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
};

}  // namespace corvane
