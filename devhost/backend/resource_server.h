#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::devhost {

/// The pack as updatable mode receives it: from the host's package, and from a resource server.
/// Both are written on first use, and again when the pack has changed.
class ResourceServer {
 public:
  ResourceServer(std::filesystem::path content, std::filesystem::path folder);

  /// The folder of the host's package. It lacks the data tables, so that every first start also
  /// downloads something.
  std::filesystem::path HostPackage();

  /// Brings the served files up to date.
  void Publish();
  /// A served file, by its path below the server's root. Safe on any thread.
  std::optional<std::string> Read(std::string_view path) const;

 private:
  std::filesystem::path content_;
  std::filesystem::path folder_;
};

}  // namespace corvane::devhost
