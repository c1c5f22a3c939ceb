/*
 * Checks how pictures reach images and materials from assets, the network and the disk cache. A
 * request goes through a shared pool of textures, so a pooled picture is shown at once and others
 * after some steps. A local server draws a picture as wide as the number in the request path,
 * which lets a test tell from a width which source was used.
 */
#include <atomic>

#include "data/awaitable_extensions.h"
#include "data/data_test.h"
#include "data/set_texture_extensions.h"
#include "data/texture_set_component.h"
#include "engine/canvas/ui_image.h"
#include "engine/gfx/material.h"
#include "engine/gfx/png.h"
#include "engine/io/loopback_server.h"
#include "shell/core/meta_common.h"

namespace corvane {
namespace {

using namespace SetTextureExtensions;

/// Pictures are told apart by their width.
std::string Png(int width) { return std::string(AsText(EncodePng(Image(width, 1)))); }

// Returns 0 when nothing is shown, a width no test picture has.
int Shown(const PictureGraphic& picture) {
  return picture.ShownTexture() ? picture.ShownTexture()->Width() : 0;
}

class TextureSetTest : public DataTest {
 protected:
  TextureSetTest() {
    files.Write("Assets/1.png", Png(1));
    files.Write("Assets/2.png", Png(2));
  }

  template <class T = UiImage>
  static T& New() {
    return SceneObject::Create("picture").Add<T>();
  }

  // These are atomic because the server answers on its own thread. They are declared before the
  // server so that they are destroyed after it and its handler never sees dead members.
  std::atomic<int> downloads = 0;
  std::atomic<bool> corrupt = false;
  LoopbackServer server{[this](const httplib::Request& request, httplib::Response& response) {
    ++downloads;
    response.body = corrupt ? "no picture" : Png(ParseInt(request.path.substr(1)));
  }};
};

TEST_F(TextureSetTest, OnlyTheLastRequestOfALivingTargetIsApplied) {
  UiImage &changed = New(), &overtaken = New(), &gone = New();
  SetSpriteByResources(changed, "Assets/2.png");
  SetSpriteByResources(changed, "Assets/1.png");
  SetSpriteByResources(gone, "Assets/2.png");
  // The target dies with its request still pending, and the completed load must not touch it.
  gone.Object().Destroy();
  Step();
  EXPECT_EQ(Shown(changed), 1);

  SetSpriteByNetWork(overtaken, server.Url("/3"));
  // The pooled picture is applied at once, and the download started before it arrives later and
  // must be dropped.
  SetSpriteByResources(overtaken, "Assets/1.png");
  EXPECT_EQ(overtaken.ShownTexture(), changed.ShownTexture()) << "pooled, so at once";
  // A failed load leaves the picture already shown in place.
  SetSpriteByResources(changed, "Assets/missing.png");
  Step(2);
  EXPECT_EQ(Shown(overtaken), 1);
  EXPECT_EQ(Shown(changed), 1);
}

TEST_F(TextureSetTest, ATextureIsFreedOnlyAfterItsLastTargetLetsGo) {
  UiImage& twice = New();
  auto material = std::make_shared<Material>();
  SetSpriteByResources(twice, "Assets/1.png");
  SetSpriteByResources(twice, "Assets/1.png");
  SetTextureByResources(material, "Assets/1.png");
  Step();
  // Asking again for the same picture must not add a hold, or the single change to 2.png would
  // leave 1.png in use for ever.
  SetSpriteByResources(twice, "Assets/1.png");
  const std::weak_ptr<Texture> texture = material->texture;
  SetSpriteByResources(twice, "Assets/2.png");
  // Far longer than an unused texture is kept, so only the material's use explains that it is
  // still pooled.
  StepSeconds(200);

  RawImage& late = New<RawImage>();
  SetTextureByResources(late, "Assets/1.png");
  EXPECT_EQ(Shown(late), 1) << "still pooled for the material";
  late.Object().Destroy();
  material.reset();
  // The last user has just gone, yet the texture is still held 29 seconds later; it is freed
  // within the 150 that follow.
  StepSeconds(29);
  EXPECT_FALSE(texture.expired());
  StepSeconds(150);
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(Shown(twice), 2);
}

TEST_F(TextureSetTest, ABadDownloadIsNeitherPooledNorStored) {
  UiImage& cover = New();
  const std::string address = server.Url("/5");
  corrupt = true;
  SetSpriteByNetWork(cover, address, "saved");
  Step(2);
  // The reply arrives but is no PNG. If it were pooled or saved, the second request for the same
  // address would not fetch the good one.
  EXPECT_EQ(Shown(cover), 0);
  EXPECT_FALSE(GameEntry::TextureSet().HasFile("saved"));

  corrupt = false;
  SetSpriteByNetWork(cover, address, "saved");
  Step(2);
  EXPECT_EQ(cover.ShownTexture()->path, address);
  RawImage& fromDisk = New<RawImage>();
  SetTextureByFileSystem(fromDisk, "saved");
  EXPECT_EQ(Shown(fromDisk), 5);
}

TEST_F(TextureSetTest, TheAsyncFormLooksInTheDiskCacheFirst) {
  UiImage &stored = New(), &fetched = New();
  // A 9 wide picture is stored under the hash of an address that would serve one 6 wide, so seeing
  // 9 proves that the disk was used. The only download is then /7.
  GameEntry::TextureSet().SaveTexture(MetaCommon::md5Encript(server.Url("/6")),
                                      Texture(Image(9, 1)));
  AwaitableExtensions::SubscribeEvent();
  SetSpriteByNetworkAsync(stored, server.Url("/6"));
  SetSpriteByNetworkAsync(fetched, server.Url("/7"));
  // An empty address is reported as a problem and does not cancel the pending request for /7.
  SetSpriteByNetworkAsync(fetched, "");
  Step(3);
  EXPECT_EQ(std::tuple(Shown(stored), Shown(fetched), downloads.load()), std::tuple(9, 7, 1));
  EXPECT_TRUE(GameEntry::TextureSet().HasFile(MetaCommon::md5Encript(server.Url("/7"))));
  EXPECT_THAT(TakeProblems(), testing::ElementsAre("request Image URL is NUll"));
}

TEST_F(TextureSetTest, AFullDiskCacheMovesToALargerFile) {
  // Saves 65 pictures; by the last one the cache has moved to a larger file, noted its name in the
  // settings and deleted the old one.
  for (int i = 0; i <= 64; ++i) {
    ASSERT_TRUE(GameEntry::TextureSet().SaveTexture(std::to_string(i), AsBytes(Png(i + 1))));
  }
  EXPECT_EQ(GameEntry::Setting().GetString("TextureFileSystemFullPath"), "TextureFileSystemNew");
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "TextureFileSystem.dat"));
  // A second cache finds the new file through the setting, with the oldest and the newest picture
  // both in it.
  TextureDiskCache nextRun;
  nextRun.Open();
  EXPECT_EQ(AsText(nextRun.Read("0").value()), Png(1));
  EXPECT_TRUE(nextRun.HasFile("64"));
}

}  // namespace
}  // namespace corvane
