/*
 * Opens, covers, refocuses and closes forms and compares the exact order of their callbacks and
 * events. Opening returns a serial id at once, while the form is created and opened in a later
 * step; closing calls OnClose immediately and leaves the object to the next step. The tests name
 * forms by serial id, which counts up from 1 in each test, so the order of the Open calls fixes
 * the numbers in the expected traces.
 */
#include "framework/form_manager.h"

#include <string>
#include <tuple>

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/component_registry.h"
#include "framework/framework_test.h"

namespace corvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kForm = "Assets/form.object.json";

class TracedForm : public FormLogic {
 public:
  void OnWake() override { Step("wake"); }
  void OnInit(const UserData&) override { Step("init"); }
  void OnOpen(const UserData&) override {
    // Read at this point because the layout must already be done when a form opens.
    widthAtOpen = UiRect::Of(*this).Size().x;
    Step("open");
  }
  void OnClose(bool shuttingDown, const UserData&) override {
    Step(shuttingDown ? "quit" : "close");
  }
  void OnPause() override { Step("pause"); }
  void OnResume() override { Step("resume"); }
  void OnCover() override { Step("cover"); }
  void OnReveal() override { Step("reveal"); }
  void OnRefocus(const UserData&) override { Step("refocus"); }
  // Counted instead of noted, which keeps frames out of the expected traces.
  void OnUpdate(float, float) override { ++updates; }
  // The group appears as the depth it was registered with: Dialog has 3, so its first form is at
  // 3.1.
  void OnDepthChanged(int group, int depth) override {
    Step(fmt::format("at {}.{}", group, depth));
  }

  int updates = 0;
  float widthAtOpen = 0;

 private:
  void Step(const std::string& step) const { Note("{} {}", SerialId(), step); }
};

class FormManagerTest : public FrameworkTest {
 protected:
  FormManagerTest() {
    RegisterComponent<TracedForm>("TracedForm");
    files.Write(kForm, R"({"components": {"TracedForm": {}}})");
    On<FormOpened>([this](const FormOpened& event) {
      EXPECT_TRUE(event.userData.Is(&forms));
      Note("{} opened", event.form.SerialId());
    });
    On<FormOpenFailed>([this](const FormOpenFailed& event) {
      EXPECT_TRUE(event.userData.Is(&forms));
      Note("{} failed: {}", event.serialId, event.errorMessage);
    });
  }

  int Open(bool pausesCovered = false, const char* group = "Dialog", const char* path = kForm) {
    return forms.Open(path, group, pausesCovered, &forms);
  }

  // Needs an open that succeeds within one step, as the found form is dereferenced unchecked. The
  // steps of the opening are dropped from the trace.
  TracedForm& OpenNow(bool pausesCovered = false, const char* group = "Dialog") {
    const int id = Open(pausesCovered, group);
    Step();
    TakeTrace();
    return dynamic_cast<TracedForm&>(*forms.Find(id));
  }

  FormManager& forms = Get<FormManager>();
};

TEST_F(FormManagerTest, EveryOpenIsAFreshInstanceThatArrivesLaterWithItsStepsInOrder) {
  for (const int expectedId : {1, 2}) {
    ASSERT_EQ(Open(), expectedId);
    EXPECT_TRUE(forms.IsLoading(kForm));
    EXPECT_EQ(TakeTrace(), "");
    Step();
    EXPECT_EQ(TakeTrace(),
              fmt::format("{0} wake, {0} init, {0} at 3.1, {0} open, {0} opened", expectedId));
    const Ref<TracedForm> form = dynamic_cast<TracedForm*>(forms.Find(kForm));
    EXPECT_EQ(form->widthAtOpen, kCanvasWidth);
    EXPECT_FALSE(forms.IsLoading(expectedId));

    forms.Close(*form);
    // The form still exists here, but a second close adds no line.
    forms.Close(*form);
    EXPECT_EQ(TakeTrace(), fmt::format("{} close", expectedId));
    EXPECT_EQ(forms.Find(expectedId), nullptr);
    // A closed form can no longer be found, yet its object lives until the next step.
    EXPECT_TRUE(form);
    Step();
    EXPECT_FALSE(form);
  }
}

TEST_F(FormManagerTest, ACancelledOpenRaisesNothing) {
  forms.Close(Open());
  // This load would fail, but once cancelled it does not report even that.
  Open(false, "Dialog", "Assets/absent.object.json");
  forms.CloseAll();
  Step(2);
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(FormManagerTest, AFormCoversAndPausesOnlyThoseBelowItInItsGroup) {
  TracedForm& bottom = OpenNow();
  TracedForm& elsewhere = OpenNow(false, "Default");
  const int pausing = Open(true);
  Step();
  EXPECT_EQ(TakeTrace(), "3 wake, 3 init, 3 at 3.2, 3 open, 1 cover, 1 pause, 3 opened");
  const int updates = bottom.updates;
  TracedForm& top = OpenNow();
  EXPECT_FALSE(bottom.Object().ActiveInHierarchy());
  EXPECT_EQ(bottom.updates, updates);
  // The step that opens a form does not update it; the two after it do.
  EXPECT_EQ(elsewhere.updates, 2);

  forms.Close(pausing);
  // 4 moves down from 3.3 to 3.2. It was opened without pausing what it covers, so 1 resumes but
  // stays covered.
  EXPECT_EQ(TakeTrace(), "3 close, 4 at 3.2, 1 resume");
  EXPECT_TRUE(bottom.Object().ActiveInHierarchy());
  EXPECT_EQ(forms.TopOfGroup("Dialog"), &top);

  forms.Refocus(bottom);
  EXPECT_EQ(TakeTrace(), "1 at 3.2, 1 reveal, 4 at 3.1, 4 cover, 1 refocus");
  ShutDownFramework(*framework);
  // Dialog closes from the top down, with 1 on top since the refocus, and Default follows.
  EXPECT_EQ(TakeTrace(), "1 quit, 4 quit, 2 quit");
}

TEST_F(FormManagerTest, StepsAndHandlersMayCloseAnyForm) {
  TracedForm& bottom = OpenNow();
  // 2 is gone before its effect on the forms below is worked out, so 1 is neither covered nor
  // paused.
  After("2 open", [&] { forms.Close(2); });
  // Closed in init, 3 gets no depth and no open step, but its opened event still comes.
  After("3 init", [&] { forms.Close(3); });
  Open(true);
  Open(true);
  Step();
  EXPECT_EQ(
      TakeTrace(),
      "2 wake, 2 init, 2 at 3.2, 2 open, 2 close, 2 opened, 3 wake, 3 init, 3 close, 3 opened");

  // By then 4 has covered and paused 1, so closing it has to undo both.
  After("1 pause", [&] { forms.Close(4); });
  Open(true);
  Step();
  EXPECT_THAT(TakeTrace(), testing::EndsWith("1 pause, 4 close, 1 resume, 1 reveal, 4 opened"));
  EXPECT_TRUE(bottom.Object().ActiveInHierarchy());

  // CloseAll closes 5, whose own close takes 1 along, and cancels 6, which is still on its way.
  After("5 opened", [&] { forms.CloseAll(); });
  After("5 close", [&] { forms.Close(1); });
  Open();
  Open();
  Step(2);
  EXPECT_THAT(TakeTrace(), testing::EndsWith("5 opened, 5 close, 1 close"));
}

TEST_F(FormManagerTest, ABadTemplateOrGroupFailsTheOpenByName) {
  files.Write("Assets/cut.object.json", R"({"compo)");
  files.Write("Assets/plain.object.json", "{}");
  files.Write("Assets/text.txt", "{}");
  // The plain template is valid but has no form component, and the text file is refused although
  // its content is the same.
  for (const auto& [path, group, fault] :
       {std::tuple{"Assets/absent.object.json", "Dialog", "No such file"},
        {"Assets/cut.object.json", "Dialog", "JSON"},
        {"Assets/plain.object.json", "Dialog", "FormLogic"},
        {"Assets/text.txt", "Dialog", "not a template"},
        {"Assets/../../form.object.json", "Dialog", "inside"},
        {kForm, "Nowhere", "'Nowhere'"}}) {
    // Even an unknown group yields an id here; the failure follows as an event in the next step.
    const int id = Open(false, group, path);
    EXPECT_EQ(TakeTrace(), "");
    Step();
    EXPECT_THAT(TakeTrace(), AllOf(HasSubstr("failed"), HasSubstr(path), HasSubstr(fault)));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(path)));
    EXPECT_FALSE(forms.IsLoading(id));
  }
}

}  // namespace
}  // namespace corvane
