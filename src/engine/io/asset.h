#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/text.h"

namespace corvane {

class AssetSet;

/// Something loaded from a file. Its users share it, so it lives until the last one lets go.
class Asset {
 public:
  virtual ~Asset() = default;

  std::string path;  ///< As it was asked for; empty for an asset made in code.
  std::string name;  ///< The file name up to its first ".".

  /// The paths of the assets that must be loaded before this one is complete.
  virtual std::vector<std::string> Dependencies() const { return {}; }

  /// Completes the asset on the main thread. Throwing fails its load.
  virtual void Link(const AssetSet& /*dependencies*/) {}

  /// What "path#part" refers to, or null.
  virtual std::shared_ptr<Asset> FindPart(std::string_view /*part*/) const { return nullptr; }
};

/// A file as it is: what every extension without a decoder loads as.
class DataAsset : public Asset {
 public:
  explicit DataAsset(Bytes content) : bytes(std::move(content)) {}
  std::string_view Text() const { return AsText(bytes); }

  Bytes bytes;
};

/// Loaded assets by path.
class AssetSet {
 public:
  void Add(std::shared_ptr<Asset> asset);
  void AddAll(const AssetSet& other);

  /// The asset at "path" or "path#part". Throws when it is not here or not a `T`.
  template <class T>
  std::shared_ptr<T> Get(std::string_view reference) const {
    auto asset = std::dynamic_pointer_cast<T>(Find(reference));
    if (!asset) FailMissing(reference, typeid(T));
    return asset;
  }

 private:
  std::shared_ptr<Asset> Find(std::string_view reference) const;
  [[noreturn]] static void FailMissing(std::string_view reference, const std::type_info& type);

  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets_;
};

}  // namespace corvane
