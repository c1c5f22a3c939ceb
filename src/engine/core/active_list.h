#pragma once

#include <algorithm>
#include <vector>

namespace corvane {

/// The members that a system steps every frame, in the order in which they joined. Members may join
/// and leave during a pass; one that joins waits for the next. A member leaves before it dies.
template <class T>
class ActiveList {
 public:
  void Add(T* member) { members_.push_back(member); }

  void Remove(const T* member) {
    const auto found = std::find(members_.rbegin(), members_.rend(), member);
    if (found == members_.rend()) return;
    *found = nullptr;
    hasGaps_ = true;
  }

  /// Calls `visit(T&)` for every member.
  template <class Visit>
  void ForEach(Visit&& visit) {
    if (passes_ == 0 && hasGaps_) {
      std::erase(members_, nullptr);
      hasGaps_ = false;
    }
    const Pass pass(passes_);
    for (size_t i = 0, count = members_.size(); i < count; ++i) {
      if (members_[i]) visit(*members_[i]);
    }
  }

 private:
  struct Pass {
    explicit Pass(int& counter) : open(++counter) {}
    ~Pass() { --open; }
    int& open;
  };

  std::vector<T*> members_;
  int passes_ = 0;
  bool hasGaps_ = false;
};

}  // namespace corvane
