/*
 * Follows entities from request to hiding through the lines that their callbacks and the manager's
 * events note in one trace. A request only queues a load; the next step initialises, shows and
 * announces the entities one after another. Reactions tied to a trace line call the manager again
 * from inside such a callback.
 */
#include "framework/entity_manager.h"

#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "framework/framework_test.h"

namespace corvane {
namespace {

constexpr const char* kPlain = "Assets/plain.object.json";

class TracedEntity : public EntityLogic {
 public:
  void OnInit(const UserData&) override { Note("{} init", Id()); }
  void OnShow(const UserData&) override { Note("{} show", Id()); }
  void OnHide(bool) override { Note("{} hide", Id()); }
  void OnUpdate(float, float) override { Note("{} update", Id()); }
};

class EntityManagerTest : public FrameworkTest {
 protected:
  EntityManagerTest() {
    files.Write(kPlain, "{}");
    files.Write("Assets/whole.object.json",
                R"({"children": [{"template": "Assets/plain.object.json"}]})");
    files.Write("Assets/broken.object.json", R"({"children": [
        {"template": "Assets/plain.object.json"}, {"template": "Assets/absent.object.json"}]})");
    On<EntityShown>([this](const EntityShown& event) {
      EXPECT_TRUE(event.userData.Is(&entities));
      Note("{} shown", event.entity.Id());
    });
    On<EntityShowFailed>([this](const EntityShowFailed& event) {
      EXPECT_TRUE(event.userData.Is(&entities));
      Note("{} failed", event.entityId);
    });
    On<EntityDependencyLoaded>([this](const EntityDependencyLoaded& event) {
      EXPECT_TRUE(event.userData.Is(&entities));
      Note("{} has {}/{}", event.entityId, event.loadedCount, event.totalCount);
    });
  }

  void Show(int id, const char* path = kPlain) {
    // The manager's own address travels as user data, so the event handlers can check that it
    // comes back.
    entities.Show(id, EntityLogicOf<TracedEntity>(), path, "Human", &entities);
  }

  EntityManager& entities = Get<EntityManager>();
};

TEST_F(EntityManagerTest, EachIsRegisteredShownAndAnnouncedBeforeTheNextBegins) {
  // Runs inside OnInit, so the entity must be registered before that call.
  After("-1 init", [&] { EXPECT_NE(entities.Find(-1), nullptr); });
  After("-1 show", [&] {
    // A request made within a callback only joins the queue: -3 begins after -2.
    Show(-3);
    Note("asked");
  });
  Show(-1);
  Show(-2);
  // An id is taken from the request on, not just once its entity is shown.
  EXPECT_THROW(Show(-2), Error);
  EXPECT_EQ(TakeTrace(), "");
  Step();
  EXPECT_EQ(
      TakeTrace(),
      "-1 init, -1 show, asked, -1 shown, -2 init, -2 show, -2 shown, -3 init, -3 show, -3 shown");
  EXPECT_NE(&entities.Find(-1)->Object(), &entities.Find(-2)->Object());
}

TEST_F(EntityManagerTest, DependenciesComeBeforeTheOutcomeAndACancelledLoadHasNone) {
  Show(1, "Assets/whole.object.json");
  Show(2, "Assets/broken.object.json");
  Show(3, "Assets/broken.object.json");
  Show(4);
  // 3 is hidden between its first dependency and its failing second, 4 before the step; neither
  // gets an outcome.
  After("3 has 1/2", [&] { entities.Hide(3); });
  entities.Hide(4);
  Step();
  EXPECT_EQ(TakeTrace(), "1 has 1/1, 1 init, 1 show, 1 shown, 2 has 1/2, 2 failed, 3 has 1/2");
  EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("absent.object.json")));
}

TEST_F(EntityManagerTest, HidingIsImmediateAndHarmlessAtAnyMomentAndLeavesNothing) {
  const size_t objects = Service<World>().ObjectCount();
  for (const int id : {1, 2, 3, 4, 5}) Show(id);
  // Hiding itself while being shown does not hold back the announcement.
  After("5 show", [&] { entities.Hide(5); });
  Step();
  EXPECT_THAT(TakeTrace(), testing::EndsWith("5 show, 5 hide, 5 shown"));

  After("1 update", [&] { entities.Hide(1); });
  // The second hide of 1 does nothing, and 2, hidden before its turn, gets no update in this
  // round.
  After("1 hide", [&] {
    entities.Hide(1);
    entities.Hide(2);
  });
  Step();
  EXPECT_EQ(TakeTrace(), "1 update, 1 hide, 2 hide, 3 update, 4 update");

  // HideAll finds 4 already hidden by this reaction, and the pending load of 1 is dropped without
  // a line.
  After("3 hide", [&] { entities.Hide(4); });
  Show(1);
  entities.HideAll();
  Step();
  EXPECT_EQ(TakeTrace(), "3 hide, 4 hide");
  EXPECT_EQ(Service<World>().ObjectCount(), objects);
}

}  // namespace
}  // namespace corvane
