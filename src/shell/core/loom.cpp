#include "shell/core/loom.h"

#include <mutex>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/jobs.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

struct CurrentLoom {
  Ref<Loom> loom;
};

// Sixty steps of 1/60 s can add up to a hair under a second.
constexpr double kTimeSlack = 1e-6;

}  // namespace

struct Loom::Inbox {
  std::mutex mutex;
  std::vector<Action> actions;
  bool open = true;
};

void Loom::Poster::Post(Action action) const {
  if (!inbox_) return;
  const std::lock_guard lock(inbox_->mutex);
  if (inbox_->open) inbox_->actions.push_back(std::move(action));
}

void Loom::Initialize() {
  if (!Current()) SceneObject::Create("Loom").Add<Loom>();
}

Loom* Loom::Current() {
  const CurrentLoom* current = FindService<CurrentLoom>();
  return current ? current->loom.Get() : nullptr;
}

void Loom::QueueOnMainThread(Action action, float time) {
  Loom* loom = Current();
  if (!loom) return;
  if (time == 0) {
    loom->poster_.Post(std::move(action));
  } else {
    loom->delayed_.push_back({Service<Time>().now + time, std::move(action)});
  }
}

Loom::Poster Loom::GetPoster() {
  const Loom* loom = Current();
  return loom ? loom->poster_ : Poster();
}

void Loom::RunAsync(Action action) {
  Service<Jobs>().Run([action = std::move(action)] {
    try {
      action();
    } catch (...) {
      // A worker has no console to report to.
    }
  });
}

void Loom::OnEnable() {
  poster_.inbox_ = std::make_shared<Inbox>();
  Service<CurrentLoom>().loom = this;
}

void Loom::OnDisable() {
  if (Current() == this) Service<CurrentLoom>().loom = nullptr;
  delayed_.clear();
  std::vector<Action> dropped;  // Freed after the lock is released.
  const std::lock_guard lock(poster_.inbox_->mutex);
  poster_.inbox_->open = false;
  dropped.swap(poster_.inbox_->actions);
}

void Loom::OnFrame() {
  {
    const std::lock_guard lock(poster_.inbox_->mutex);
    taken_.swap(poster_.inbox_->actions);
  }
  RunTaken();

  const auto isDue = [now = Service<Time>().now + kTimeSlack](const DelayedQueueItem& item) {
    return item.time <= now;
  };
  for (DelayedQueueItem& item : delayed_) {
    if (isDue(item)) taken_.push_back(std::move(item.action));
  }
  std::erase_if(delayed_, isDue);
  RunTaken();
}

void Loom::RunTaken() {
  for (const Action& action : taken_) {
    if (IsActiveAndEnabled()) RunGuarded("main-thread queue", action);
  }
  taken_.clear();
}

}  // namespace corvane
