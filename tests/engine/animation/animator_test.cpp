/*
 * Plays a small clip written by hand, and two models installed with assimp, through the Animator,
 * and checks bone poses, events and exits. The constructor writes a buffer, a glTF model and a
 * table of states, then builds an object that holds both the Animator and a Listener. Play sets
 * the parameter that chooses the state, Step lets time pass at 60 frames a second, and the events
 * of the states arrive in the Listener's list in the order they were sent.
 */
#include "engine/animation/animator.h"

#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/model.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component {
  std::vector<std::string> heard;

  void OnCue(const std::string& text) { heard.push_back(text); }
  // The name given here is the one that the "call" entries of the state file use.
  void Describe(Fields& fields) override { fields.AddHandler("OnCue", &Listener::OnCue); }
};

/// "Arm" rests at the origin. The clip "lift" raises it to y = 2 in one second.
class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    RegisterComponent<Listener>("Listener");
    // The exit writes into the same list as the events, so a test can tell whether it came after
    // them.
    Service<StateBehaviours>().onExit["Note"] = [](Animator& animator) {
      animator.Object().Require<Listener>().OnCue("exit");
    };
    // The first two numbers are the key times, 0 and 1 second. The other six are the positions (0,
    // 0, 0) and (0, 2, 0), which is why the second accessor starts at byte 8: two floats of four
    // bytes. All eight make the 32 bytes that the model declares.
    const float keys[] = {0, 1, 0, 0, 0, 0, 2, 0};
    files.Write("Assets/keys.bin", {reinterpret_cast<const char*>(keys), sizeof keys});
    files.Write("Assets/arm.gltf", R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
      "nodes": [{"name": "Arm"}], "buffers": [{"uri": "keys.bin", "byteLength": 32}],
      "bufferViews": [{"buffer": 0, "byteLength": 32}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
        {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "VEC3"}],
      "animations": [{"name": "lift", "samplers": [{"input": 0, "output": 1}],
        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]})");
    // State 0 has no clip and is the rest pose. State 2 lists its event at 1 second before the one
    // at 0.5, so the test also shows that they are sent by time and not by their place in the
    // list.
    files.Write("Assets/arm.states.json", R"({"parameter": "Action", "fade": 0.5, "states": [
      {"value": 0},
      {"value": 1, "clip": "Assets/arm.gltf#lift", "loop": true,
       "events": [{"time": 0, "call": "OnCue", "text": "lap"}]},
      {"value": 2, "clip": "Assets/arm.gltf#lift", "returns": true, "onExit": "Note",
       "events": [{"time": 1, "call": "OnCue", "text": "end"}, {"time": 0.5, "call": "OnCue", "text": "half"}]}]})");
    root = Build(R"({"model": "Assets/arm.gltf",
      "components": {"Animator": {"states": "Assets/arm.states.json"}, "Listener": {}}})");
  }

  void Play(int value) { root->Require<Animator>().SetInteger("Action", value); }
  SceneObject& Arm() { return *root->FindChild("Arm"); }
  std::vector<std::string>& Heard() { return root->Require<Listener>().heard; }

  Ref<SceneObject> root;
};

TEST_F(AnimatorTest, ALoopKeepsPlayingAtScaleZeroAndRepeatsItsEvents) {
  root->SetLocalScale(Vec3(0));
  Play(1);
  // 75 frames are 1.25 seconds: a full lap and a quarter of the next, so y = 2 * 0.25 = 0.5. The
  // event at time 0 is sent at the start and again when the clip wraps.
  Step(75);
  EXPECT_NEAR(Arm().LocalPosition().y, 0.5f, 1e-3f);
  EXPECT_THAT(Heard(), ElementsAre("lap", "lap"));
}

TEST_F(AnimatorTest, AStateSendsItsEventsThenFadesBackAndExits) {
  Play(2);
  // One frame more than the clip's 60, so that its end has been passed and the way back has begun.
  Step(61);
  // 15 frames are 0.25 seconds, half of the 0.5 second fade, so the arm is about halfway from y =
  // 2 to 0.
  Step(15);
  EXPECT_NEAR(Arm().LocalPosition().y, 1, 0.15f) << "halfway through the fade";
  Step(60);
  EXPECT_EQ(Arm().LocalPosition().y, 0);
  EXPECT_THAT(Heard(), ElementsAre("half", "end", "exit"));
}

TEST_F(AnimatorTest, EveryTrackedBoneIsWrittenInEveryFrame) {
  Step();
  // The clip moves only the position of this bone. The rotation set here must be undone all the
  // same, even for the value 77, which no state has; otherwise a pose from elsewhere would stay on
  // the bone.
  Arm().SetLocalEuler({0, 30, 0});
  Play(77);
  Step();
  EXPECT_EQ(Arm().LocalEuler(), Vec3(0));
}

TEST_F(AnimatorTest, HidingFiresNoStateExit) {
  Play(2);
  // Five frames are well before the first event at 0.5 seconds. Whatever is heard afterwards would
  // come from hiding the object or from an animator that runs on while hidden.
  Step(5);
  root->SetActive(false);
  Step(100);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AnimatorTest, ModelsMadeElsewhereAnimate) {
  // The model files have to be installed at this path; if they aren't, the copy throws and the
  // test fails.
  std::filesystem::copy("/usr/share/assimp/models/glTF2/simple_skin", files.Path() / "Assets");
  std::filesystem::copy("/usr/share/assimp/models/glTF2/glTF-Sample-Models/AnimatedMorphCube-glTF",
                        files.Path() / "Assets");
  const auto play = [&](const std::string& model) -> SkinnedMeshRenderer& {
    // The state file needs the name of a clip, so the model is loaded first to read that of its
    // first one. The state has no value and no parameter, and plays without SetInteger.
    const std::string clip = Service<AssetLoader>().LoadNow<Model>(model)->Clips()[0]->name;
    files.Write(model + ".states.json",
                fmt::format(R"({{"states": [{{"clip": "{}#{}"}}]}})", model, clip));
    SceneObject& object = Build(fmt::format(
        R"({{"model": "{0}", "components": {{"Animator": {{"states": "{0}.states.json"}}}}}})",
        model));
    Step(60);
    return *object.GetInChildren<SkinnedMeshRenderer>();
  };
  EXPECT_NEAR(
      glm::degrees(glm::angle(play("Assets/simple_skin.gltf").bones.at(1).object->LocalRotation())),
      90, 1);
  EXPECT_GT(play("Assets/AnimatedMorphCube.gltf").MorphWeights()[0], 30);
}

}  // namespace
}  // namespace corvane
