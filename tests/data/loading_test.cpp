/*
 * Exercises asset loading from the raw loader up to the awaitable wrappers, with small files
 * written by the fixture. Requests are only queued by the call; stepping the shell completes them,
 * so the tests issue a batch, step, and then read handlers, cache or results. Failed asset and
 * scene loads throw when their result is read, while a failed web transfer comes back as an
 * ordinary result with its error flag set.
 */
#include "data/assert_component.h"
#include "data/awaitable_extensions.h"
#include "data/data_test.h"
#include "data/dynamic_res_mgr_component.h"
#include "data/rows.h"
#include "engine/gfx/texture.h"
#include "engine/io/loopback_server.h"

namespace corvane {
namespace {

using namespace AwaitableExtensions;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LoadingTest : public DataTest {
 protected:
  LoadingTest() {
    files.Write("Assets/a.txt", "A");
    files.Write("Assets/b.txt", "B");
    SubscribeEvent();
  }

  // Puts each name directly before its reference count, so "a2 " is asset a held twice and "a-1 "
  // is one released more often than it was taken.
  std::string Cached() const {
    std::string names;
    for (const auto& entry : cache.resDic()) {
      names += fmt::format("{}{} ", entry.assetName, entry.assetRefCount);
    }
    return names;
  }

  DynamicResMgrComponent& cache = GameEntry::DynamicResMgr();
};

TEST_F(LoadingTest, TheSharedLoaderTellsEverySubscriber) {
  AssertComponent& loader = GameEntry::Assert();
  std::vector<std::string> seen;
  // Two equal subscribers make a.txt appear twice in the list. The failure handler is added once,
  // so its text appears once.
  for (int i = 0; i < 2; ++i) {
    loader.LoadAssetSuccess.Add([&](const AssertLoadSuccessEventArgs& event) {
      // The user data passed to LoadAssert comes back in the event and picks out the loads started
      // here.
      if (event.userdata.Is(&loader)) seen.push_back(event.assetName);
    });
  }
  loader.LoadAssetFailure.Add([&](const AssertLoadFailueEventArgs& event) {
    if (event.status == LoadStatus::TypeError) seen.push_back("not a texture");
  });
  loader.LoadAssert("Assets/a.txt", {}, &loader);
  loader.LoadAssert("Assets/b.txt", AssetTypeOf<Texture>(), &loader);
  Step();
  EXPECT_THAT(seen, ElementsAre("Assets/a.txt", "Assets/a.txt", "not a texture"));
}

TEST_F(LoadingTest, TheCacheCountsLoadsThatOverlapAndSkipsCachedNames) {
  int loaded = 0, failed = 0;
  const AssetHandlers handlers{[&](auto&&...) { ++loaded; }, [&](auto&&...) { ++failed; }};
  cache.LoadAsset("a", "Assets/a.txt", handlers);
  // The name is the cache key. This request overlaps the first, so it adds a reference and calls
  // its handler, yet the asset kept is the one from a.txt.
  cache.LoadAsset("a", "Assets/b.txt", handlers);
  cache.LoadAsset("gone", "Assets/gone.txt", handlers);
  Step();
  // By now "a" is cached, so this call neither raises the count nor runs a handler: the totals
  // stay at a2, two loaded and one failed.
  cache.LoadAsset("a", "Assets/a.txt", handlers);
  Step();
  EXPECT_EQ(std::tuple(Cached(), loaded, failed), std::tuple("a2 ", 2, 1));
  // A weak pointer keeps the test from owning the asset, so it expires once ReleaseAll drops the
  // last owner.
  const std::weak_ptr<Asset> asset = cache.Find("a")->asset;
  EXPECT_EQ(asset.lock()->path, "Assets/a.txt");
  cache.ReleaseAll();
  EXPECT_TRUE(asset.expired());
}

TEST_F(LoadingTest, TheCacheShedsOneUnusedAssetPerCheckAboveItsLimit) {
  for (const char* name : {"a", "b", "c", "d"})
    cache.AddToLoadList(name, std::make_shared<Asset>());
  // Every entry starts at one reference, so this leaves a at -1, b at 1, and c and d at 0. Only a
  // count of exactly zero makes an entry eligible for shedding; c goes at the first check over the
  // limit and d at a later one.
  for (const char* name : {"a", "a", "c", "d"}) cache.UnLoad(name);
  cache.memoryLimit = SIZE_MAX;
  StepSeconds(10);
  EXPECT_EQ(Cached(), "a-1 b1 c0 d0 ");
  cache.memoryLimit = 1;
  StepSeconds(10);
  EXPECT_EQ(Cached(), "a-1 b1 d0 ");
  StepSeconds(20);
  EXPECT_EQ(Cached(), "a-1 b1 ");
}

TEST_F(LoadingTest, AwaitsAssetsTablesAndScenes) {
  files.Write("Assets/Game/UpdateOnLoad/DataTables/County.txt", "\t1\t\tSA\tME");
  ResourceManager& resources = GameEntry::Resource();
  const std::string names[] = {"Assets/b.txt", "Assets/a.txt", "Assets/gone.txt"};
  const auto both = LoadAssetsAsync<DataAsset>(resources, std::span(names).first(2));
  // One missing file fails the whole batch, although the other two names load.
  const auto oneMissing = LoadAssetsAsync<DataAsset>(resources, names);
  const auto wrongType = LoadAssetAsync<Texture>(resources, names[0]);
  const auto county = LoadDataTableAsync<DRCounty>(GameEntry::DataTable(), "County", false);
  const auto pose = LoadDataTableAsync<DRPose>(GameEntry::DataTable(), "Pose", false);
  const auto scene = LoadSceneAsync(GameEntry::Scene(), "Assets/gone.scene.json");
  EXPECT_FALSE(both.IsDone());
  Step();
  // Results keep the order of the request: b.txt was asked for first.
  EXPECT_EQ(both.Result()[0]->Text(), "B");
  EXPECT_THAT([&] { oneMissing.Result(); }, ThrowsMessage<Error>(HasSubstr("gone.txt")));
  EXPECT_THAT(
      [&] { wrongType.Result(); },
      ThrowsMessage<Error>("Load asset failure load type is DataAsset but asset type is Texture."));
  EXPECT_TRUE(county.Result()->Has(1));
  // No Pose file was written; a table that cannot be loaded yields null here instead of throwing.
  EXPECT_EQ(pose.Result(), nullptr);
  EXPECT_THAT([&] { scene.Result(); }, ThrowsMessage<Error>(HasSubstr("gone.scene.json")));
  // The table is already present, so this is done without another step.
  EXPECT_TRUE(LoadDataTableAsync<DRCounty>(GameEntry::DataTable(), "County", false).IsDone());
}

TEST_F(LoadingTest, AFailedTransferIsAResult) {
  const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
    response.status = request.path == "/echo" ? 200 : 404;
    response.body = "got " + request.body;
  });
  const auto posted =
      AddWebRequestAsync(GameEntry::WebRequest(), server.Url("/echo"), "it", &cache);
  const auto refused = AddWebRequestAsync(GameEntry::WebRequest(), server.Url("/other"));
  const auto file = AddDownloadAsync(GameEntry::Download(), data.Path() / "f", server.Url("/echo"));
  Step(2);
  EXPECT_EQ(posted.Result().Bytes, "got it");
  EXPECT_TRUE(posted.Result().UserData.Is(&cache));
  EXPECT_TRUE(refused.Result().IsError);
  EXPECT_THAT(refused.Result().ErrorMessage, HasSubstr("404"));
  EXPECT_FALSE(file.Result().IsError);
}

}  // namespace
}  // namespace corvane
