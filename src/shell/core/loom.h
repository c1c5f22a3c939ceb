#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// The way onto the main thread, and the module's delay. Once a frame it runs the actions posted
/// without a delay, then the delayed ones that are due, each group in posting order. An action that
/// throws is reported and the others still run.
class Loom : public Component {
  struct Inbox;

 public:
  using Action = std::function<void()>;

  /// Posts from any thread. It may outlive the module; what is posted after that is dropped.
  class Poster {
   public:
    void Post(Action action) const;

   private:
    friend class Loom;
    std::shared_ptr<Inbox> inbox_;
  };

  /// Creates the queue on a scene object of its own, unless there is one.
  static void Initialize();
  /// Null before `Initialize` and once the queue has been disabled.
  static Loom* Current();

  /// From the main thread: runs `action` in the queue's next step or, with any `time` but 0, once
  /// that many seconds of scaled game time have passed. Without a queue the action is dropped.
  static void QueueOnMainThread(Action action, float time = 0);
  /// From the main thread: the handle through which other threads post.
  static Poster GetPoster();

  /// Runs `action` on a pooled worker thread, where it must use no service. Failures are dropped.
  static void RunAsync(Action action);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  struct DelayedQueueItem {
    double time;
    Action action;
  };

  void RunTaken();

  Poster poster_;
  std::vector<DelayedQueueItem> delayed_;
  std::vector<Action> taken_;  // Kept between frames for its capacity.
};

}  // namespace corvane
