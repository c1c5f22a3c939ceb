#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/awaitable.h"
#include "engine/core/type_name.h"
#include "shell/core/game_entry.h"

namespace corvane {

/// A failed request is a result too, not a failed awaitable.
struct WebResult {
  std::string Bytes;
  std::string WebUrl;
  bool IsError = false;
  std::string ErrorMessage;
  corvane::UserData UserData;
};

struct DownLoadResult {
  bool IsError = false;
  std::string ErrorMessage;
  corvane::UserData UserData;
};

/// The framework's operations as awaitables, for routines. One that is cancelled never ends.
namespace AwaitableExtensions {

/// Listens to the framework's events for the rest of the run; nothing below ends without it.
void SubscribeEvent();

Awaitable<Ref<FormLogic>> OpenUIFormAsync(FormManager& forms, const std::string& assetPath,
                                          const std::string& groupName, bool pauseCoveredUIForm,
                                          UserData userData = {});
Awaitable<Ref<EntityLogic>> ShowEntityAsync(EntityManager& entities, int entityId,
                                            EntityLogicType logic, const std::string& assetPath,
                                            const std::string& groupName, UserData userData = {});
Awaitable<bool> LoadSceneAsync(SceneManager& scenes, const std::string& assetPath);

Awaitable<WebResult> AddWebRequestAsync(WebRequests& requests, const std::string& address,
                                        HttpFields form, UserData userData = {});
/// A GET without `postData`.
Awaitable<WebResult> AddWebRequestAsync(WebRequests& requests, const std::string& address,
                                        std::optional<std::string> postData = {},
                                        UserData userData = {});
Awaitable<DownLoadResult> AddDownloadAsync(Downloader& downloader,
                                           const std::filesystem::path& downloadPath,
                                           const std::string& address, UserData userData = {});

/// Loads a table by its name; `ended` follows its success and its failure alike.
void LoadDataTableThen(DataTables& tables, std::string_view tableName, bool fromBytes,
                       UserData userData, std::function<void()> ended);

/// The table, at once when it is loaded already; null when its load fails.
template <class Row>
Awaitable<const DataTable<Row>*> LoadDataTableAsync(DataTables& tables, std::string_view tableName,
                                                    bool fromBytes, UserData userData = {}) {
  const Awaitable<const DataTable<Row>*> table;
  const auto answer = [table, &tables] { table.Fulfil(tables.Find<Row>()); };
  if (tables.Find<Row>()) {
    answer();
  } else {
    LoadDataTableThen(tables, tableName, fromBytes, std::move(userData), answer);
  }
  return table;
}

/// Handlers that hand a loaded `T` to `use`, and fail `outcome` for anything else.
template <class T, class Outcome, class Use>
AssetHandlers HandlersOf(Outcome outcome, Use use) {
  return {.loaded =
              [=](const auto&, const std::shared_ptr<Asset>& asset, float, const auto&) {
                if (auto typed = std::dynamic_pointer_cast<T>(asset)) return use(std::move(typed));
                const Asset& loaded = *asset;
                outcome.Fail(fmt::format("Load asset failure load type is {} but asset type is {}.",
                                         TypeName(typeid(loaded)), TypeName(typeid(T))));
              },
          .failed = [=](const auto&, LoadStatus, const std::string& message,
                        const auto&) { outcome.Fail(message); }};
}

template <class T>
Awaitable<std::shared_ptr<T>> LoadAssetAsync(ResourceManager& resources,
                                             const std::string& assetName) {
  const Awaitable<std::shared_ptr<T>> outcome;
  resources.LoadAsset(assetName,
                      HandlersOf<T>(outcome, [outcome](auto asset) { outcome.Fulfil(asset); }));
  return outcome;
}

/// The assets in the order of their names. One failure fails all.
template <class T>
Awaitable<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(
    ResourceManager& resources, std::span<const std::string> assetNames) {
  using Assets = std::vector<std::shared_ptr<T>>;
  const Awaitable<Assets> outcome;
  if (assetNames.empty()) outcome.Fulfil({});
  const auto assets = std::make_shared<Assets>(assetNames.size());
  for (size_t i = 0; i < assetNames.size(); ++i) {
    resources.LoadAsset(assetNames[i], HandlersOf<T>(outcome, [outcome, assets, i](auto asset) {
                          (*assets)[i] = std::move(asset);
                          if (std::ranges::count(*assets, nullptr) == 0) outcome.Fulfil(*assets);
                        }));
  }
  return outcome;
}

}  // namespace AwaitableExtensions
}  // namespace corvane
