/*
 * Turns the framework's events into `Awaitable` results and, for tables, into callbacks. Forms,
 * entities, scenes and tables are matched through the shared `Awaited` service, by the id or path
 * that their events carry. Web requests and downloads instead take their promise along as user
 * data. `SubscribeEvent` must have run before an operation ends, or its outcome is missed and the
 * waiting never stops.
 */
#include "data/awaitable_extensions.h"

#include <map>
#include <utility>

#include "data/asset_utility.h"
#include "data/data_table_extension.h"

namespace corvane::AwaitableExtensions {
namespace {

/// The user data of an awaited web request or download.
template <class T>
struct AwaitDataWrap : UserData::Record {
  explicit AwaitDataWrap(corvane::UserData callersData) : UserData(std::move(callersData)) {}

  /// Gives `result` to whoever awaits the event with this user data, if anyone does.
  static void Fulfil(const corvane::UserData& eventData, auto makeResult) {
    // Requests made elsewhere carry other user data and are passed over.
    const auto wrap = eventData.As<AwaitDataWrap>();
    if (!wrap) return;
    T result = makeResult();
    // The caller gets back the user data it gave, not the wrapper that travelled with the request.
    result.UserData = wrap->UserData;
    wrap->Source.Fulfil(std::move(result));
  }

  // The member hides the type of the same name, which is why the type is written
  // `corvane::UserData` in here.
  corvane::UserData UserData;
  Awaitable<T> Source;
};

/// The awaited operations of one kind, by what names them in the framework's events.
template <class Key, class T>
class Promises {
 public:
  // A key that is already waiting gives a copy of the same awaitable, so both callers get the one
  // outcome.
  Awaitable<T> Add(const Key& key) { return pending_[key]; }
  void Fulfil(const Key& key, T value) {
    // The entry is taken out before it is fulfilled, so a later operation with the same key starts
    // afresh. A key that nobody waits for is ignored.
    if (const auto entry = pending_.extract(key)) entry.mapped().Fulfil(std::move(value));
  }
  void Fail(const Key& key, const std::string& errorMessage) {
    if (const auto entry = pending_.extract(key)) entry.mapped().Fail(errorMessage);
  }

 private:
  std::map<Key, Awaitable<T>> pending_;
};

struct Awaited {
  // Runs every callback that waits for the path, taking each out before it is called so that it
  // runs once.
  void EndTable(const std::string& assetPath) {
    while (const auto entry = tables.extract(assetPath)) entry.mapped()();
  }

  Promises<int, Ref<FormLogic>> forms;
  Promises<int, Ref<EntityLogic>> entities;
  Promises<std::string, bool> scenes;
  std::multimap<std::string, std::function<void()>> tables;
  std::vector<Subscription> subscriptions;
};

template <class Event, class Handler>
void Listen(Handler handler) {
  Service<Awaited>().subscriptions.push_back(GameEntry::Event().Subscribe<Event>(handler));
}

// The handlers stay in use after this call. They may capture `all` by reference because it is the
// shared service object and not a local.
void ListenToLoads(Awaited& all) {
  Listen<FormOpened>([&](auto& e) { all.forms.Fulfil(e.form.SerialId(), e.form); });
  Listen<FormOpenFailed>([&](auto& e) { all.forms.Fail(e.serialId, e.errorMessage); });
  Listen<EntityShown>([&](auto& e) { all.entities.Fulfil(e.entity.Id(), e.entity); });
  Listen<EntityShowFailed>([&](auto& e) { all.entities.Fail(e.entityId, e.errorMessage); });
  Listen<SceneLoaded>([&](auto& e) { all.scenes.Fulfil(e.assetPath, true); });
  Listen<SceneLoadFailed>([&](auto& e) { all.scenes.Fail(e.assetPath, e.errorMessage); });
  Listen<DataTableLoaded>([&](auto& e) { all.EndTable(e.assetPath); });
  // A failure ends the wait just as a success does, and the callback is not told which it was.
  Listen<DataTableLoadFailed>([&](auto& e) { all.EndTable(e.assetPath); });
}

void ListenToTransfers() {
  using Web = AwaitDataWrap<WebResult>;
  using Download = AwaitDataWrap<DownLoadResult>;
  Listen<WebRequestSucceeded>([](auto& e) {
    Web::Fulfil(e.userData, [&] { return WebResult{e.body, e.url}; });
  });
  // A failed transfer still fulfils its awaitable, so `Result()` does not throw as it does for a
  // form, entity or scene. The caller has to look for the failure in the result itself.
  Listen<WebRequestFailed>([](auto& e) {
    Web::Fulfil(e.userData, [&] { return WebResult{"", e.url, true, e.errorMessage}; });
  });
  Listen<DownloadSucceeded>(
      [](auto& e) { Download::Fulfil(e.userData, [] { return DownLoadResult(); }); });
  Listen<DownloadFailed>([](auto& e) {
    Download::Fulfil(e.userData, [&] { return DownLoadResult{true, e.errorMessage}; });
  });
}

Awaitable<WebResult> Send(WebRequests& requests, HttpRequest request, UserData userData) {
  // The promise exists before the request is sent, so even an outcome during `Send` would reach
  // it. The returned copy shares its state and stays good once the wrapper is gone.
  const auto wrap = std::make_shared<AwaitDataWrap<WebResult>>(std::move(userData));
  requests.Send(std::move(request), wrap);
  return wrap->Source;
}

}  // namespace

void SubscribeEvent() {
  Awaited& awaited = Service<Awaited>();
  // Keeps a single set of subscriptions in the list however often this is called.
  awaited.subscriptions.clear();
  ListenToLoads(awaited);
  ListenToTransfers();
}

Awaitable<Ref<FormLogic>> OpenUIFormAsync(FormManager& forms, const std::string& assetPath,
                                          const std::string& groupName, bool pauseCoveredUIForm,
                                          UserData userData) {
  const int serialId = forms.Open(assetPath, groupName, pauseCoveredUIForm, std::move(userData));
  // The serial number is known only once `Open` returns, so the outcome has to come after that. An
  // event raised inside `Open` would find no entry, and the awaitable would never be done.
  return Service<Awaited>().forms.Add(serialId);
}

Awaitable<Ref<EntityLogic>> ShowEntityAsync(EntityManager& entities, int entityId,
                                            EntityLogicType logic, const std::string& assetPath,
                                            const std::string& groupName, UserData userData) {
  entities.Show(entityId, logic, assetPath, groupName, std::move(userData));
  // As with forms, the event must come after `Show` has returned. Two calls with one id before the
  // outcome share an awaitable.
  return Service<Awaited>().entities.Add(entityId);
}

Awaitable<bool> LoadSceneAsync(SceneManager& scenes, const std::string& assetPath) {
  scenes.Load(assetPath);
  // Matched by path, so the event must carry exactly the text given here.
  return Service<Awaited>().scenes.Add(assetPath);
}

void LoadDataTableThen(DataTables& tables, std::string_view tableName, bool fromBytes,
                       UserData userData, std::function<void()> ended) {
  const std::string path = AssetUtility::GetDataTableAsset(tableName, fromBytes);
  // On false there is no event to wait for, and `ended` runs before this function returns.
  // Otherwise it runs from the event whose path equals `path`.
  if (DataTableExtension::LoadDataTable(tables, tableName, path, std::move(userData))) {
    Service<Awaited>().tables.emplace(path, std::move(ended));
  } else {
    ended();
  }
}

Awaitable<WebResult> AddWebRequestAsync(WebRequests& requests, const std::string& address,
                                        HttpFields form, UserData userData) {
  return Send(requests, {.url = address, .form = std::move(form)}, std::move(userData));
}

Awaitable<WebResult> AddWebRequestAsync(WebRequests& requests, const std::string& address,
                                        std::optional<std::string> postData, UserData userData) {
  return Send(requests, {.url = address, .body = std::move(postData)}, std::move(userData));
}

Awaitable<DownLoadResult> AddDownloadAsync(Downloader& downloader,
                                           const std::filesystem::path& downloadPath,
                                           const std::string& address, UserData userData) {
  // Works like `Send`: the wrapper is made first and goes along with the download, so no path or
  // id has to be matched afterwards.
  const auto wrap = std::make_shared<AwaitDataWrap<DownLoadResult>>(std::move(userData));
  downloader.Download(downloadPath, address, wrap);
  return wrap->Source;
}

}  // namespace corvane::AwaitableExtensions
