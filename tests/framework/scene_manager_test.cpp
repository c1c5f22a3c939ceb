/*
 * Drives scene loading and unloading on a two-file pack and compares the order of events. The
 * fixture turns the scene events and the component's callbacks into lines of one trace. The tests
 * issue calls, step the engine and compare what the trace then holds.
 */
#include "framework/scene_manager.h"

#include "engine/scene/component_registry.h"
#include "framework/framework_test.h"

namespace corvane {
namespace {

constexpr const char* kScene = "Assets/stage.scene.json";

struct Stage : Component {
  void OnStart() override { Note("start"); }
  void OnDestroy() override { Note("destroy"); }
};

class SceneManagerTest : public FrameworkTest {
 protected:
  SceneManagerTest() {
    RegisterComponent<Stage>("Stage");
    files.Write("Assets/stage.object.json", R"({"components": {"Stage": {}}})");
    files.Write(kScene, R"({"children": [{"template": "Assets/stage.object.json"}]})");
    NoteAs<SceneDependencyLoaded>("dependency");
    NoteAs<SceneLoadProgressed>("progress");
    NoteAs<SceneLoaded>("loaded");
    NoteAs<SceneLoadFailed>("not loaded");
    NoteAs<SceneUnloaded>("unloaded");
    NoteAs<SceneUnloadFailed>("not unloaded");
  }

  template <class Event>
  void NoteAs(const char* line) {
    On<Event>([this, line](const Event& event) {
      // Checks that an answer carries the user data given with the call; these tests pass the
      // manager's own address.
      EXPECT_TRUE(event.userData.Is(&scenes));
      Note("{}", line);
    });
  }

  SceneManager& scenes = Get<SceneManager>();
};

TEST_F(SceneManagerTest, ASceneHasStartedWhenLoadedAndIsFreedWhenUnloaded) {
  scenes.Load(kScene, &scenes);
  // Load only queues work, so nothing is listed until a frame has run.
  EXPECT_TRUE(scenes.LoadedScenes().empty());
  Step();
  EXPECT_EQ(TakeTrace(), "dependency, start, progress, loaded");

  // Loads again out of the unload's own event, so the path must be free by the time that event is
  // sent.
  After("unloaded", [&] { scenes.Load(kScene, &scenes); });
  scenes.Unload(kScene, &scenes);
  EXPECT_TRUE(scenes.IsUnloading(kScene));
  // A scene that is being unloaded still counts as loaded.
  EXPECT_THAT(scenes.LoadedScenes(), testing::ElementsAre(kScene));
  Step(2);
  EXPECT_EQ(TakeTrace(), "destroy, unloaded, start, progress, loaded");
}

TEST_F(SceneManagerTest, EveryCallIsAnsweredLaterExceptALoadThatIsCancelled) {
  scenes.Load("Assets/absent.scene.json", &scenes);
  scenes.Load(kScene, &scenes);
  scenes.Load(kScene, &scenes);
  scenes.Unload(kScene, &scenes);
  scenes.Unload(kScene, &scenes);
  EXPECT_EQ(TakeTrace(), "");
  Step(2);
  // Five calls give four answers: the load that the first unload cancels stays silent.
  EXPECT_EQ(TakeTrace(), "not loaded, not unloaded, unloaded, not loaded");
  EXPECT_TRUE(scenes.LoadedScenes().empty());
}

}  // namespace
}  // namespace corvane
