#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"

namespace corvane {

/// Sets the action that an avatar's state machine plays.
class CharacterAnimation {
 public:
  enum class AniAction { Idle = 0 };
  static constexpr std::string_view IdAction = "Action";

  explicit CharacterAnimation(Ref<Animator> animator = nullptr) : _animator(std::move(animator)) {}

  void RunAnimation(int action) {
    _currentAnimation = action;
    _animator->SetInteger(IdAction, action);
  }
  void RunAnimation(AniAction action) { RunAnimation(static_cast<int>(action)); }

  /// The last action set.
  int CurrentAnimation() const { return _currentAnimation; }

  /// Makes the clips of that name call `functionName` at `time`, unless they call it already.
  void AddAnimationEvent(std::string functionName, std::string_view clipName, float time) {
    _animator->AddEvent(clipName, {time, std::move(functionName), ""});
  }

 private:
  Ref<Animator> _animator;
  int _currentAnimation = 0;
};

}  // namespace corvane
