/*
 * Loads small object files through the asset loader and notes progress, success and failure as
 * short texts in the order they arrive. Load only queues the work, and its callbacks come during a
 * later Step. LoadNow returns the asset at once and leaves it in the loader's cache.
 */
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoadingTest : public EngineTest {
 protected:
  // The second file needs two others, of which b does not exist until a test writes it.
  LoadingTest() {
    files.Write("Assets/a.object.json", "{}");
    files.Write("Assets/both.object.json", R"({"children": [{"template": "Assets/a.object.json"},
                                                           {"template": "Assets/b.object.json"}]})");
  }

  int Load(const std::string& path) {
    return loader.Load(
        path,
        {[this](auto& asset) { events.push_back("loaded " + asset->name); },
         [this](auto& failure) { events.push_back(fmt::format("failed {}", int(failure.status))); },
         [this](auto&, int n, int total) { events.push_back(fmt::format("{}/{}", n, total)); }});
  }

  AssetLoader& loader = Service<AssetLoader>();
  std::vector<std::string> events;
};

TEST_F(LoadingTest, DependenciesAreReportedBeforeTheOutcomeAndAFailureCanBeRetried) {
  Load("Assets/both.object.json");
  Step();
  files.Write("Assets/b.object.json", "{}");
  Load("Assets/both.object.json");
  Step();
  // The first try gets a and fails on b. The second finds both, so the failure was not remembered.
  EXPECT_THAT(events, ElementsAre("1/2", "failed 2", "1/2", "2/2", "loaded both"));
}

TEST_F(LoadingTest, ACachedAssetStillArrivesLaterAndACancelledOneNever) {
  loader.LoadNow<Asset>("Assets/a.object.json");
  const int first = Load("Assets/a.object.json");
  // Two loads of one path get different numbers, so cancelling the first leaves the second
  // waiting.
  EXPECT_NE(Load("Assets/a.object.json"), first);
  loader.Cancel(first);
  loader.Cancel(Load("Assets/missing.png"));
  EXPECT_THAT(events, IsEmpty());
  Step();
  EXPECT_THAT(events, ElementsAre("loaded a"));
  EXPECT_FALSE(loader.Busy());
}

TEST_F(LoadingTest, ReleasingFreesOnlyWhatIsNotInUse) {
  auto used = loader.LoadNow<Asset>("Assets/a.object.json");
  // Watches the asset without keeping it in use.
  const std::weak_ptr<Asset> watched = used;
  loader.ReleaseUnused();
  EXPECT_EQ(loader.LoadNow<Asset>("Assets/a.object.json"), used);
  used.reset();
  // The loader's cache still holds the asset after the last user let go; Release drops it.
  EXPECT_FALSE(watched.expired());
  loader.Release("Assets/a.object.json");
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace corvane
