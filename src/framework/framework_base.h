#pragma once

#include <filesystem>
#include <string>

#include "engine/io/key_value_store.h"
#include "engine/io/protected_store.h"
#include "engine/scene/component.h"
#include "framework/framework_settings.h"

namespace corvane {

/// What the run was started with, the game speed, and the stores in the data folder.
class FrameworkBase : public Component {
 public:
  explicit FrameworkBase(FrameworkSettings settings);

  /// Without the protected store's key.
  const FrameworkSettings& Settings() const { return settings_; }
  const std::filesystem::path& DataFolder() const { return settings_.dataFolder; }
  const std::string& SdkVersion() const { return settings_.sdkVersion; }

  /// The rate of scaled time; 1 is normal.
  float GameSpeed() const;
  void SetGameSpeed(float speed);

  KeyValueStore& Preferences() { return preferences_; }
  ProtectedStore& Secrets() { return secrets_; }

 private:
  FrameworkSettings settings_;
  KeyValueStore preferences_;
  ProtectedStore secrets_;
};

/// The user's settings, in a file of their own.
class SettingStore : public Component, public KeyValueStore {
 public:
  using KeyValueStore::KeyValueStore;
};

// The entry component offers these five, but the module has no use for any behaviour of theirs.
class ConfigStore : public Component {};
class DataNodeTree : public Component {};
class DebuggerWindow : public Component {};
class FsmRegistry : public Component {};
class NetworkChannels : public Component {};

}  // namespace corvane
