#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/key_value_store.h"

namespace corvane {

/// Texts that are encrypted at rest (AES-256-GCM), each bound to its name. Saved like a
/// `KeyValueStore`.
class ProtectedStore {
 public:
  /// `secret` is the embedder's key, of any length; 32 random bytes are best. Without one the texts
  /// last only for the run and the file is left alone.
  ProtectedStore(const std::filesystem::path& file, std::string secret);

  /// None also for a value that was altered or stored under another secret.
  std::optional<std::string> Find(std::string_view key) const;
  void SetString(std::string_view key, std::string_view value);
  void Remove(std::string_view key) { sealed_.Remove(key); }
  bool Save() { return sealed_.Save(); }

  /// Whether saved texts outlast the run.
  bool IsPersistent() const { return !secret_.empty(); }

 private:
  std::string secret_;
  KeyValueStore sealed_;  ///< Nonce, cipher text and tag.
};

}  // namespace corvane
