/*
 * Starts the app in package mode and in updatable mode and checks where its resources come from.
 * Each test sets the mode before launching, then steps frames until the awaited message, text or
 * file appears. Files under the data folder show what is installed, and loading one shop
 * background shows that resources can still be had after start-up.
 */
#include <filesystem>
#include <string>

#include "engine/core/services.h"
#include "engine/io/asset_loader.h"
#include "framework/resource_publishing.h"
#include "support/flow_test.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

class ResourceModesTest : public FlowTest {
 protected:
  static constexpr const char* kBackground =
      "Assets/Game/UpdateOnUse/Textures/Shop/Background/bg_01.png";

  // The path must be relative, since an absolute one would replace the whole prefix. Installed
  // copies end in .dat: bg_01.png is looked for as bg_01.dat.
  fs::path Installed(std::string_view resource) {
    return host().dataFolder() / "Resources/Game" / resource;
  }

  void ExpectBackgroundToLoad() {
    bool loaded = false;
    Service<AssetLoader>().Load(kBackground, {.loaded = [&](const auto&) { loaded = true; }});
    StepUntil(
        "the background", [&] { return loaded; }, 10);
  }
};

TEST_F(ResourceModesTest, PackageModeGetsReadyWithoutAskingTheHost) {
  ReplaceAsset("VersionList.json", std::nullopt);
  WritePackageList(options.content);
  options.resourceMode = api::ResourceMode::Package;
  Start();
  ExpectBackgroundToLoad();
  EXPECT_THAT(Messages(devhost::outgoing::kPackageInfo), testing::IsEmpty());
}

TEST_F(ResourceModesTest, UpdatableModeTakesThePackageOverAndDownloadsWhatItLacks) {
  options.resourceMode = api::ResourceMode::Updatable;
  // The held request stops start-up between its two phases: what the package has is already
  // installed, and what it lacks is not yet downloaded.
  host().Hold({"get_resources"});
  Launch();
  AwaitHeld("get_resources");
  EXPECT_TRUE(Shows("Initializing resources..."));
  EXPECT_TRUE(fs::exists(Installed("UpdateOnLoad/Localization/English.dat")));
  EXPECT_FALSE(fs::exists(Installed("UpdateOnLoad/DataTables/Scene.dat")));

  host().Hold({});
  host().Release("get_resources");
  StepUntil("readiness", [&] { return !Messages(devhost::outgoing::kReady).empty(); });
  EXPECT_TRUE(Shows("Updating resources..."));
  EXPECT_TRUE(fs::exists(Installed("UpdateOnLoad/DataTables/Scene.dat")));
  Screenshot("download");

  // The second start meets the package it has already taken over, with nothing left to download.
  Start();
  EXPECT_THAT(console, Contains(HasSubstr("same package")));
  EXPECT_FALSE(Shows("Updating resources..."));
}

TEST_F(ResourceModesTest, WithoutAPackageEverythingComesFromTheServerOnceItAnswers) {
  options.resourceMode = api::ResourceMode::Updatable;
  answersStartUp = false;
  backend().OverrideWeb(devhost::Reply{503, "down"});
  Launch();
  StepUntil("the package request",
            [&] { return !Messages(devhost::outgoing::kPackageInfo).empty(); });
  Send({{"messageType", "7"}, {"status", "3"}});
  Step(30);
  EXPECT_EQ(State().procedure, "ProcedureCheckVersion");

  // The web must answer again before the coin message, because that message sets off the next
  // version check.
  backend().OverrideWeb(std::nullopt);
  Send(devhost::CoinMessage(1));
  StepUntil("readiness", [&] { return !Messages(devhost::outgoing::kReady).empty(); });
  const fs::path background = Installed("UpdateOnUse/Textures/Shop/Background/bg_01.dat");
  // Readiness does not wait for this resource; the first load brings it to the disk.
  EXPECT_FALSE(fs::exists(background));
  ExpectBackgroundToLoad();
  EXPECT_TRUE(fs::exists(background));
}

}  // namespace
}  // namespace corvane
