/*
 * Shows cameras and an avatar as entities and checks how they behave once in place, and also how
 * the last loaded scene selects the room's settings. ShownProp covers the gap between requesting a
 * prop and having it. The tests call Start themselves, as one of them must replace a scene file
 * first.
 */
#include <filesystem>

#include "avatar/avatar_test.h"
#include "avatar/character_camera.h"
#include "avatar/entity_extension.h"
#include "avatar/main_camera.h"
#include "avatar/scene_config.h"
#include "engine/gfx/png.h"
#include "engine/io/files.h"
#include "engine/scene/collider.h"

namespace corvane {
namespace {

using Constant::NodeType;

class EntitiesTest : public AvatarTest {
 protected:
  template <class Logic, class Data>
  Logic& ShownProp(int typeId) {
    // The id is known at once, but the entity turns up only some steps later. The cast to a
    // reference throws `std::bad_cast` if the entity is of another class.
    const int id = EntityExtension::ShowProp<Logic, Data>(typeId);
    StepUntil("the prop", [&] { return GameEntry::Entity().Find(id) != nullptr; });
    return dynamic_cast<Logic&>(*GameEntry::Entity().Find(id));
  }

  static std::pair<int, int> SizeOf(ByteSpan png) {
    const Image picture = DecodePng(png);
    return {picture.Width(), picture.Height()};
  }
};

TEST_F(EntitiesTest, TheEditorCameraGlidesToEachSlotsViewAndCapturesFromTheBodyView) {
  Start();
  auto& camera = ShownProp<CharacterCamera, CharacterCameraData>(1);
  const auto distanceTo = [&](float z) { return std::abs(camera.Object().WorldPosition().z - z); };
  // Each row holds a slot, the depth its view is seen from and the tilt in degrees. SHOES and
  // SOCKS share a view.
  const std::tuple<NodeType, float, float> views[] = {{NodeType::SHOES, -2.64f, 33.7f},
                                                      {NodeType::SOCKS, -2.64f, 33.7f},
                                                      {NodeType::DRESS, -3.87f, 12.48f},
                                                      {NodeType::Makeup, -2.063f, 13.47f}};
  for (const auto& [slot, z, tilt] : views) {
    camera.MoveCameraByType(slot);
    Step();
    // One step into a glide the camera is still more than 0.1 away. SOCKS is the exception,
    // because the camera already stands in that view after SHOES.
    EXPECT_EQ(distanceTo(z) > 0.1f, slot != NodeType::SOCKS);
    StepSeconds(2);
    EXPECT_LT(distanceTo(z), 1e-4f);
    EXPECT_NEAR(camera.Object().LocalEuler().x, tilt, 0.01f);
  }

  camera.MoveCameraByType(NodeType::SHOES);
  // Leaves the camera partway between the makeup and shoe views, so that the capture has to move
  // it to the body view itself.
  Step(3);
  const int textures = State().stats.textures;
  EXPECT_EQ(SizeOf(camera.CaptureImageForCamera().value()), std::pair(270, 455));
  // The capture may not leave a texture of its own behind.
  EXPECT_EQ(State().stats.textures, textures);
  EXPECT_EQ(camera.GetCamera()->mask, 640u);
  Step(10);
  // The camera rests at the DRESS depth ten steps later, so the interrupted glide to the shoes has
  // not resumed.
  EXPECT_EQ(distanceTo(-3.87f), 0);
}

TEST_F(EntitiesTest, TheShowCameraNumbersItsPictures) {
  Start();
  auto& camera = ShownProp<MainCamera, MianCameraData>(2);
  const std::filesystem::path folder = host().dataFolder() / camera.folderName;
  // Moves the output under the host's data folder, where the test can read the files back.
  camera.folderName = folder;
  for (const char* name : {"ActionId_1.png", "ActionId_2.png"}) {
    // This capture is a routine, unlike the editor camera's, so it must be started; its file is
    // expected after one step.
    camera.StartRoutine(camera.CaptureImageForCamera());
    Step();
    EXPECT_EQ(SizeOf(ReadFile(folder / name)), std::pair(540, 960));
  }
}

TEST_F(EntitiesTest, AnAvatarOfUnknownGenderIsAManAndFollowsItsHandle) {
  Start();
  CharacterExtension::OtherShowDetailData request("7", UserGender::Unkonw, "");
  request.EntityId = 7;
  request.Position = {1, 2, 3};
  const auto handle = std::make_shared<CharacterDataExtension>();
  CharacterExtension::ShowOtherByData(request, handle);
  EXPECT_EQ(EntityExtension::GenerateEntityId(), -1) << "a given id uses none up";
  EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("性别为0")));
  StepUntil("the avatar", [&] { return bool(handle->characterSingle); });

  CharacterSingle& avatar = Dressed(*handle->characterSingle);
  EXPECT_EQ(avatar.Id(), 7);
  // A man's body: his ids begin with 1 and the woman's with 2.
  EXPECT_THAT(Worn(avatar), testing::Contains(10101001));
  EXPECT_TRUE(avatar.Object().Get<NavigationObstacle>());
  EXPECT_EQ(avatar.Object().WorldPosition(), Vec3(1, 2, 3));
  // A move through the handle has to reach both the scene object and the entity's data.
  handle->ChangePosition({1, 0, 2});
  Step();
  EXPECT_EQ(avatar.Object().WorldPosition(), Vec3(1, 0, 2));
  EXPECT_EQ(avatar.EntityData->Position, Vec3(1, 0, 2));
}

TEST_F(EntitiesTest, TheSceneLoadedLastNamesTheRoom) {
  constexpr const char* kRoom = "Assets/Game/Package/Scenes/Main_b.scene.json";
  // An empty scene is enough, because the settings are looked up by the scene's name, here
  // "Main_b" without folder and extension.
  ReplaceAsset(kRoom, "{}");
  Start();
  EXPECT_FALSE(SceneConfig::GetCameraPropertyByScene());
  GameEntry::Scene().Load(kRoom);
  StepUntil("the room", [] { return SceneConfig::GetLastSceneName() == "Main_b"; });
  EXPECT_EQ(SceneConfig::GetCameraPropertyByScene().value().YRotation, 270);
  EXPECT_EQ(SceneConfig::GetBirthPoint(), Vec3(8, 0, 0));
}

}  // namespace
}  // namespace corvane
