#include "framework/data_loading.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "engine/core/error.h"
#include "engine/core/services.h"
#include "engine/io/asset_loader.h"

namespace corvane {

void LoadAndParse(const Tracked& owner, const std::string& assetPath,
                  std::function<void(ByteSpan)> parse,
                  std::function<void(const std::optional<std::string>& error)> done) {
  const auto loaded = [parse, done](const std::shared_ptr<Asset>& asset) {
    Service<AssetLoader>().Release(asset->path);
    std::optional<std::string> failure;
    try {
      const auto* data = dynamic_cast<const DataAsset*>(asset.get());
      if (!data) Fail("it is not a data file");
      parse(data->bytes);
    } catch (const std::exception& error) {
      failure = fmt::format("Cannot parse '{}': {}", asset->path, error.what());
    }
    done(failure);
  };
  const auto failed = [done](const LoadFailure& failure) { done(failure.message); };
  Service<AssetLoader>().Load(assetPath, {owner.WhileAlive(loaded), owner.WhileAlive(failed)});
}

}  // namespace corvane
