/*
 * Builds object trees from JSON templates and checks the resulting components, or the message of
 * the error that stops the load. A test component with many kinds of field shows how text in a
 * template becomes values, references and signal handlers. Further tests nest templates in one
 * another, with parameters and amendments, and drive the nesting past its limits. Build takes the
 * outermost template as text, while the nested ones are written as files first.
 */
#include "engine/scene/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Knob : Component {
  enum class Mode { Free, Stepped };

  Mode mode = Mode::Free;
  Color tint;
  Ref<SceneObject> label;
  std::vector<Ref<CapsuleCollider>> grips;
  std::shared_ptr<DataAsset> notes;
  BindableSignal<float> turned;
  BindableSignal<> pressed;
  float heard = 0;

  void OnTurned(float value) { heard = value; }
  void OnPressed() { heard = -1; }

  // Ties the names used in templates to members. A name that is missing here makes the load fail
  // as an unknown field or handler.
  void Describe(Fields& fields) override {
    fields.Add("mode", mode, {{"free", Mode::Free}, {"stepped", Mode::Stepped}});
    fields.Add("tint", tint);
    fields.Add("label", label);
    fields.Add("grips", grips);
    fields.Add("notes", notes);
    fields.Add("turned", turned);
    fields.Add("pressed", pressed);
    fields.AddHandler("OnTurned", &Knob::OnTurned);
    fields.AddHandler("OnPressed", &Knob::OnPressed);
  }
};

class TemplateTest : public EngineTest {
 protected:
  // Templates find components by their registered name, so this has to come before any Build that
  // mentions Knob.
  TemplateTest() { RegisterComponent<Knob>("Knob"); }
};

TEST_F(TemplateTest, ResolvesAssetsObjectsAndHandlers) {
  files.Write("Assets/notes.txt", "hello");
  SceneObject& root =
      Build(R"({"name": "Root", "layer": "Profile", "components": {"Knob": {}}, "children": [
    {"name": "Label"},
    {"name": "Dial", "components": {"Knob": {"mode": "stepped", "tint": "#FF000080", "label": "Label",
       "grips": ["Grip"], "notes": "Assets/notes.txt", "turned": "Root:OnTurned", "pressed": "OnPressed"}},
     "children": [{"name": "Label", "active": false}]},
    {"name": "Grip", "components": {"CapsuleCollider": {"radius": 2}}}]})");

  Knob& dial = root.FindChild("Dial")->Require<Knob>();
  EXPECT_EQ(dial.mode, Knob::Mode::Stepped);
  EXPECT_EQ(ToColor32(dial.tint), (Color32{255, 0, 0, 128}));
  // Two objects are called Label. The one below Dial wins over the one beside it, even though it
  // is inactive.
  EXPECT_EQ(dial.label->Path(), "Root/Dial/Label");
  // Only the root names a layer; Label has it from there, two levels down.
  EXPECT_EQ(dial.label->layer, 7);
  EXPECT_EQ(dial.grips.at(0)->radius, 2);
  EXPECT_EQ(dial.notes->Text(), "hello");
  dial.turned(0.5f);
  dial.pressed();
  // "Root:OnTurned" names the object that holds the handler, so the root's knob hears the value.
  // "OnPressed" names none and stays on the dial itself.
  EXPECT_EQ(root.Require<Knob>().heard, 0.5f);
  EXPECT_EQ(dial.heard, -1);
}

TEST_F(TemplateTest, NestedTemplatesTakeParametersAndAmendments) {
  files.Write("Assets/piece.object.json", R"({"parameters": {"size": 1},
    "components": {"CapsuleCollider": {"radius": "$size", "height": 9}},
    "children": [{"name": "Inner", "components": {"CapsuleCollider": {"radius": 4}}}]})");
  SceneObject& root = Build(R"({"template": "Assets/piece.object.json", "with": {"size": 3},
    "components": {"CapsuleCollider": {"height": 7}}, "children": [{"name": "Extra"}],
    "nodes": {"Inner": {"components": {"CapsuleCollider": {"height": 5}}}}})");

  const auto colliders = root.GetAllInChildren<CapsuleCollider>();
  ASSERT_EQ(colliders.size(), 2u);
  // The radius 3 comes from "with" instead of the default 1, and the amendment turns height 9 into
  // 7.
  EXPECT_EQ(Vec2(colliders[0]->radius, colliders[0]->height), Vec2(3, 7));
  // "nodes" reaches into the nested template by object name. It changes the height alone, so
  // radius 4 stays.
  EXPECT_EQ(Vec2(colliders[1]->radius, colliders[1]->height), Vec2(4, 5));
  // Children given beside a template are added after its own and do not replace them.
  EXPECT_EQ(root.Children().back()->name, "Extra");
}

// With two children per file the number of objects doubles at each level, so the size limit must
// stop the load long before file 300. With one child only the depth grows.
TEST_F(TemplateTest, NestingThatGrowsWithoutBoundFailsTheLoad) {
  // In each of 300 files, "@" stands for the next one.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"parameters": {}, "children": [{"template": "@"}, {"template": "@"}]})", "bytes"},
      {R"({"parameters": {}, "children": [{"template": "@"}]})", "levels"}};
  for (const auto& [pattern, fault] : cases) {
    // The expected word also starts the file names, which keeps the files of the two cases apart.
    const auto path = [name = fault](int n) {
      return fmt::format("Assets/{}{}.object.json", name, n);
    };
    for (int n = 0; n < 300; ++n) files.Write(path(n), ReplaceAll(pattern, "@", path(n + 1)));
    // Ends the chain, so that it is finite and no file is missing; what fails the load can only be
    // a limit.
    files.Write(path(300), "{}");
    EXPECT_THAT(
        [&] { Service<AssetLoader>().LoadNow<ObjectTemplate>(path(0)); },
        ThrowsMessage<Error>(testing::ContainsRegex(fmt::format("more than [0-9]+ {}", fault))));
  }
}

TEST_F(TemplateTest, AFaultFailsTheLoadAndNamesItself) {
  files.Write("Assets/loop.object.json", R"({"template": "Assets/loop.object.json"})");
  // Each template has one fault, paired with a part of the message that must name it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"components": {"Knb": {}}})", "unknown component 'Knb'"},
      {R"({"components": {"Knob": {"tnt": 1}}})", "unknown field 'tnt'"},
      {R"({"components": {"Knob": {"turned": "OnTurn"}}})", "unknown handler 'OnTurn'"},
      {R"({"components": {"Knob": {"label": "Nobody"}}})", "no object 'Nobody'"},
      {R"({"components": {"Knob": {"grips": ["."]}}})", "has no CapsuleCollider"},
      {R"({"components": {"Knob": {"notes": "Assets/none.txt"}}})", "Assets/none.txt"},
      {R"({"components": {"Knob": {"notes": "Assets/../../x"}}})", "not a name inside"},
      {R"({"children": [{"position": [1, 2]}]})", "field 'position'"},
      {R"({"template": "Assets/loop.object.json"})", "leads back"},
      {R"({"children": [)", "invalid JSON"},
  };
  for (const auto& [json, fault] : cases) {
    const char* text = json;
    EXPECT_THAT([&] { Build(text); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Assets/built"), HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace corvane
