/*
 * Exercises what the framework keeps or fetches: stored values, single-file file systems, object
 * and record pools, web requests and downloads. The persistence tests write, start the framework
 * anew on the same folder and read back. The pool tests step frames and watch which objects are
 * released. The network test runs against a local server and compares the events that come back.
 */
#include <memory>
#include <string>
#include <utility>

#include "engine/io/files.h"
#include "engine/io/full_disk.h"
#include "engine/io/loopback_server.h"
#include "framework/downloader.h"
#include "framework/file_systems.h"
#include "framework/framework_base.h"
#include "framework/framework_test.h"
#include "framework/object_pools.h"
#include "framework/record_pool.h"
#include "framework/web_requests.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// One key with three different values shows at once if two stores share their storage.
TEST_F(FrameworkTest, TheThreeStoresAreApartAndSurviveAKillAfterAPause) {
  Get<FrameworkBase>().Preferences().SetString("key", "preference");
  Get<FrameworkBase>().Secrets().SetString("key", "secret");
  Get<SettingStore>().SetString("key", "setting");
  // Saves while the framework is still running; the values must be on disk from here on, without
  // an orderly shutdown.
  SaveStoredValues(*framework);

  const SceneObject& nextRun =
      CreateFramework({.dataFolder = data.Path(), .protectedStoreKey = "key"});
  EXPECT_EQ(nextRun.Require<FrameworkBase>().Preferences().Find("key"), "preference");
  EXPECT_EQ(nextRun.Require<FrameworkBase>().Secrets().Find("key"), "secret");
  EXPECT_EQ(nextRun.Require<SettingStore>().Find("key"), "setting");
}

TEST_F(FrameworkTest, AFileSystemKeepsItsFilesAndLimitsThroughFaults) {
  const auto path = data.Path() / "cache.dat";
  // Zero bytes at both ends would be lost if contents were handled as terminated text.
  const Bytes picture = {0, 255, 0};
  VirtualFileSystem* created = Get<FileSystems>().Create(path, 2, 16);
  EXPECT_TRUE(created->Write("b", AsBytes("old")));
  EXPECT_TRUE(created->Write("a", {}));
  // The limit of two counts names: a third name is refused, while the next line may still replace
  // the content of "b".
  EXPECT_FALSE(created->Write("one too many", picture));
  EXPECT_TRUE(created->Write("b", picture));
  {
    // Writes fail while this object lives. The failed one must leave the previous content of "b"
    // in place, which is read back after the restart.
    const FullDisk fullDisk;
    EXPECT_FALSE(created->Write("b", AsBytes("lost")));
  }

  Restart(ResourceMode::Editor);
  VirtualFileSystem* loaded = Get<FileSystems>().Load(path);
  // Names come back in the order of their first write, and rewriting "b" did not move it.
  EXPECT_THAT(loaded->FileNames(), ElementsAre("b", "a"));
  EXPECT_EQ(loaded->MaxFileCount(), 2);
  EXPECT_EQ(loaded->Read("b"), picture);
  // An empty file is found and has no bytes, whereas a name never written gives no value at all.
  EXPECT_EQ(loaded->Read("a"), Bytes());
  EXPECT_EQ(loaded->Read("c"), std::nullopt);

  Get<FileSystems>().Destroy(*loaded);
  EXPECT_EQ(Get<FileSystems>().Load(path), nullptr);
  data.Write("cache.dat", "rubbish");
  EXPECT_EQ(Get<FileSystems>().Load(path), nullptr);
  EXPECT_THAT(TakeProblems(), SizeIs(3));
}

TEST_F(FrameworkTest, APoolFreesOnlyUnusedObjectsWhenExpiredOrOverCapacity) {
  struct Item : PooledObject {
    explicit Item(std::string text) : name(std::move(text)) {}
    // Puts the name in the trace when the pool lets the object go.
    void Release() override { Note("{}", name); }
    std::string name;
  };
  auto& pool = Get<ObjectPools>().Create<Item>(
      "pool", {.autoReleaseInterval = 1, .capacity = 2, .expireTime = 2});
  for (const char* key : {"shared", "recent", "stale"})
    pool.Register(key, std::make_unique<Item>(key));
  // A key already present keeps its object and counts one more use; the twin is not taken over.
  // "shared" now has two uses, so the single Unspawn below leaves it held.
  EXPECT_EQ(pool.Register("shared", std::make_unique<Item>("twin")).name, "shared");
  pool.Unspawn("shared");
  pool.Unspawn("stale");
  Step(10);
  pool.Unspawn("recent");
  EXPECT_EQ(TakeTrace(), "");
  Step(60);
  // Three objects exceed the capacity of two, so one has to go: "stale", which has been unused for
  // longer than "recent".
  EXPECT_EQ(TakeTrace(), "stale");
  Step(600);
  // By now "recent" has outlived the expiry time too, while "shared" is still in use and stays.
  EXPECT_EQ(TakeTrace(), "recent");
  EXPECT_NE(pool.Spawn("shared"), nullptr);
}

TEST_F(FrameworkTest, ARecordIsReusedClearedAndNeverWhileItIsHeld) {
  struct Record {
    void Clear() { text.clear(); }
    std::string text;
  };
  auto first = AcquireRecord<Record>();
  // Kept only for comparison; it does not hold the record.
  const Record* address = first.get();
  first->text = "used";
  const auto second = AcquireRecord<Record>();
  EXPECT_NE(second, first);
  first.reset();
  first = AcquireRecord<Record>();
  // With the second record still held, the released one is handed out again, cleared of its text.
  EXPECT_EQ(first.get(), address);
  EXPECT_EQ(first->text, "");
}

TEST_F(FrameworkTest, RequestsAndDownloadsAnswerByEventAndAHalfDownloadReplacesNothing) {
  // Three behaviours by path: "/drop" breaks off in the middle of the body, "/good" answers 200,
  // and other paths answer 500 with the same body.
  const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/drop") return LoopbackServer::DropHalfway(response, "worse");
    response.status = request.path == "/good" ? 200 : 500;
    response.body = "body";
  });
  On<WebRequestSucceeded>(
      [](const WebRequestSucceeded& event) { Note("{} {}", event.serialId, event.body); });
  On<WebRequestFailed>(
      [](const WebRequestFailed& event) { Note("{} {}", event.serialId, event.errorMessage); });
  On<DownloadSucceeded>([](const DownloadSucceeded& event) { Note("{} stored", event.serialId); });
  On<DownloadFailed>([](const DownloadFailed& event) { Note("{} dropped", event.serialId); });

  // The folder does not exist yet, so the download has to create it.
  const auto file = data.Path() / "folder" / "file";
  Get<WebRequests>().Send({.url = server.Url("/good")});
  Get<WebRequests>().Send({.url = server.Url("/bad")});
  Get<Downloader>().Download(file, server.Url("/good"));
  Step();
  // Aims at the file that the first download has already stored. The connection breaks midway, and
  // the file must still read "body" afterwards.
  Get<Downloader>().Download(file, server.Url("/drop"));
  Step();
  // Requests and downloads number themselves separately, both from 1.
  EXPECT_EQ(TakeTrace(), "1 body, 2 HTTP status 500, 1 stored, 2 dropped");
  EXPECT_EQ(AsText(ReadFile(file)), "body");
}

}  // namespace
}  // namespace corvane
