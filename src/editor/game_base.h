#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "framework/entity_manager.h"
#include "shell/core/game_entry.h"

namespace corvane {

/// A scene's controller. It hears of every entity shown anywhere, from `OnEnter` to `ShotDown`.
class GameBase : public Tracked {
 public:
  virtual void Inititalize() {}
  virtual void OnEnter() {
    shown_ = GameEntry::Event().Subscribe(this, &GameBase::OnShowEntitySuccess);
    failed_ = GameEntry::Event().Subscribe(this, &GameBase::OnShowEntityFailure);
  }
  virtual void ShotDown() {
    shown_.Reset();
    failed_.Reset();
  }
  /// Once a frame.
  virtual void Update() {}

 protected:
  GameBase() = default;

  virtual void OnShowEntitySuccess(const EntityShown& /*event*/) {}
  virtual void OnShowEntityFailure(const EntityShowFailed& /*event*/) {}

 private:
  Subscription shown_;
  Subscription failed_;
};

}  // namespace corvane
