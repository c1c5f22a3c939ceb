#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/ref.h"

namespace corvane {

/// What a caller attaches to a request and gets back with its events: nothing, a shared record, or
/// a weak reference to a tracked object such as the caller itself.
///
///     OpenForm(id, std::make_shared<TipsFormData>(text));    auto data =
///     userData.As<TipsFormData>(); LoadScene(path, this);                                 if
///     (!event.userData.Is(this)) return;
class UserData {
 public:
  /// The base of every record that travels as user data, so that it can be asked for by any of its
  /// classes.
  struct Record {
    virtual ~Record() = default;
  };

  UserData() = default;
  UserData(std::nullptr_t) {}
  UserData(Tracked* object) : object_(object) {}
  template <std::derived_from<Record> T>
  UserData(std::shared_ptr<T> record) : record_(std::move(record)) {}

  /// The record when it is a `T`, else null.
  template <std::derived_from<Record> T>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(record_);
  }

  /// The object when it is a `T` and still alive, else null.
  template <class T>
  T* AsObject() const {
    return dynamic_cast<T*>(object_.Get());
  }

  bool Is(const Tracked* object) const { return object && object_ == object; }
  explicit operator bool() const { return record_ || object_; }

 private:
  std::shared_ptr<Record> record_;
  Ref<Tracked> object_;
};

}  // namespace corvane
