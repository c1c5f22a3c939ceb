#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class PooledObject {
 public:
  virtual ~PooledObject() = default;

  /// The pool is about to free it for not being used. Not called when the module stops.
  virtual void Release() {}
};

/// Times are unscaled seconds.
struct PoolSettings {
  float autoReleaseInterval = 60;
  std::size_t capacity = 16;  ///< Beyond it, the objects unused longest go without having expired.
  float expireTime = 60;
};

/// What all pools share, whatever they hold.
class ObjectPoolBase {
 public:
  ObjectPoolBase(std::string name, PoolSettings settings)
      : name_(std::move(name)), settings_(settings) {}
  virtual ~ObjectPoolBase() = default;

  const std::string& Name() const { return name_; }
  std::size_t Count() const { return entries_.size(); }
  bool CanSpawn(std::string_view key) const { return entries_.contains(key); }
  /// Ends one use. A key that is not in use is ignored.
  void Unspawn(std::string_view key);
  /// Counts the time, and once per interval frees the unused objects that are due.
  void Advance(float seconds);

 protected:
  PooledObject* SpawnObject(std::string_view key);
  PooledObject& RegisterObject(const std::string& key, std::unique_ptr<PooledObject> object);

 private:
  struct Entry {
    std::unique_ptr<PooledObject> object;
    int users = 0;
    double unusedSince = 0;
  };

  void ReleaseDue();

  std::string name_;
  PoolSettings settings_;
  std::map<std::string, Entry, std::less<>> entries_;
  double now_ = 0;
  double lastRelease_ = 0;
};

/// Owns one `T` per key, which any number of users can spawn at once.
template <class T>
class ObjectPool final : public ObjectPoolBase {
 public:
  using ObjectPoolBase::ObjectPoolBase;

  /// Begins one use; null for an unknown key.
  T* Spawn(std::string_view key) { return static_cast<T*>(SpawnObject(key)); }

  /// Adds the object and spawns it. When the key is taken, it spawns the object already there.
  T& Register(const std::string& key, std::unique_ptr<T> object) {
    return static_cast<T&>(RegisterObject(key, std::move(object)));
  }
};

/// Owns the pools, for the whole run.
class ObjectPools : public Component {
 public:
  template <class T>
  ObjectPool<T>& Create(std::string name, PoolSettings settings) {
    pools_.push_back(std::make_unique<ObjectPool<T>>(std::move(name), settings));
    return static_cast<ObjectPool<T>&>(*pools_.back());
  }

  void OnFrame() override;

 private:
  std::vector<std::unique_ptr<ObjectPoolBase>> pools_;
};

}  // namespace corvane
