#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/type_name.h"

namespace corvane {

/// A span of time that callbacks can be tied to: a visit, a request, an object's life.
class Scope {
 public:
  /// Expires when the scope ends or is renewed.
  using Token = std::weak_ptr<const void>;

  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Token GetToken() const {
    if (!alive_) alive_ = std::make_shared<char>();
    return alive_;
  }

  /// Ends the scope for every token and guard handed out so far, and begins a new one.
  void Renew() { alive_.reset(); }

  /// Wraps `callback` so that it does nothing once the scope has ended.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [token = GetToken(),
            callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
      if (!token.expired()) std::invoke(callback, std::forward<Args>(args)...);
    };
  }

 private:
  mutable std::shared_ptr<char> alive_;
};

/// The base of everything that a `Ref` can point to.
class Tracked {
 public:
  virtual ~Tracked() = default;

  Scope::Token LifeToken() const { return life_.GetToken(); }

  /// A callback that calls `method` on this object, or nothing once the object is gone.
  template <class Self, class Result, class... Args>
  auto WhileAlive(Result (Self::*method)(Args...)) {
    return life_.Guard(std::bind_front(method, static_cast<Self*>(this)));
  }

  /// The same for a lambda, which may then capture `this`.
  template <class Callback>
  auto WhileAlive(Callback callback) const {
    return life_.Guard(std::move(callback));
  }

 private:
  Scope life_;
};

[[noreturn]] void FailNullRef(const std::type_info& pointerType);

/// A weak pointer to a `Tracked` object: null once that is destroyed. Going through a null one
/// throws an `Error` instead of crashing the host's process.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->LifeToken() : Scope::Token()) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<!std::is_same_v<U, T>>,
            class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return !life_.expired(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired()) FailNullRef(typeid(T*));
    return *target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Scope::Token life_;
};

}  // namespace corvane
