/*
 * Looks assets up by path, and for "path#part" asks the asset found for its part.
 */
#include "engine/io/asset.h"

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace corvane {

// emplace keeps an asset that already has this path; the insert in AddAll does the same.
void AssetSet::Add(std::shared_ptr<Asset> asset) { assets_.emplace(asset->path, asset); }

void AssetSet::AddAll(const AssetSet& other) {
  assets_.insert(other.assets_.begin(), other.assets_.end());
}

std::shared_ptr<Asset> AssetSet::Find(std::string_view reference) const {
  const size_t hash = reference.find('#');
  // Without a "#", `hash` is npos and substr takes the whole reference.
  const auto found = assets_.find(reference.substr(0, hash));
  if (found == assets_.end()) return nullptr;
  return hash == reference.npos ? found->second
                                : found->second->FindPart(reference.substr(hash + 1));
}

void AssetSet::FailMissing(std::string_view reference, const std::type_info& type) {
  Fail("'{}' is not a {}", Excerpt(reference), TypeName(type));
}

}  // namespace corvane
