#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/sampling.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"

namespace corvane {

/// Plays a state machine on its object's tree. Every object that some state moves is written in
/// every frame, so a late step may add to the result without it piling up.
class Animator : public Component {
 public:
  /// Cross-fades, from the next animation step on, to the state that `value` selects, unless that
  /// is playing or there is none. Throws for a parameter that the machine does not have.
  void SetInteger(std::string_view parameter, int value);

  /// The value of the state that is playing.
  int CurrentValue() const;

  /// Adds the event, for this animator only, to each state that plays a clip of that name and has
  /// no event with the same call yet.
  void AddEvent(std::string_view clipName, const ClipEvent& event);

  /// Moves on by `seconds`, writes the pose, then delivers the events passed on the way.
  void Advance(float seconds);

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using State = StateMachine::State;

  void Enter(size_t state);
  void WritePose();
  void DeliverEvents(size_t state, float after, float until);

  std::shared_ptr<const StateMachine> machine_;
  std::vector<std::vector<ClipEvent>> events_;  // By state.
  std::vector<Ref<SceneObject>> targets_;
  std::vector<JointPose> rest_, pose_, fadeFrom_;  // By target.
  std::vector<float> weights_;
  std::optional<size_t> requested_;
  size_t state_ = 0;
  float time_ = 0;
  float fadeTime_ = 0;
  float fadeLength_ = 0;
  bool justEntered_ = true;
};

}  // namespace corvane
