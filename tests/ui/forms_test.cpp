/*
 * Opens real forms from the baked pack and checks them from the outside, through widgets, open
 * counts, alpha and the console. A form is shown by id and needs a frame to open, so the tests
 * step frames between an action and its result, and the step counts stand for fades, lifetimes and
 * loads. Data objects are shared with the form they open, and some tests change them or open a
 * second form with them. Where a test skips the step, the state before that frame is what it
 * checks.
 */
#include "data/dynamic_res_mgr_component.h"
#include "engine/scene/screen.h"
#include "ui/load_res_base_form.h"
#include "ui/loading_form.h"
#include "ui/resource_download.h"
#include "ui/tips_form.h"
#include "ui/transition_form.h"
#include "ui/ui_test.h"

namespace corvane {
namespace {

using testing::HasSubstr;
using FormTest = UiTest;

// Sets no title, which is why the dialog test finds no Title widget.
std::shared_ptr<DialogFormData> Question(std::string message = "Sure?") {
  auto data = std::make_shared<DialogFormData>();
  data->Message = std::move(message);
  data->TxtCancelButton = "No";
  data->TxtConfirmButton = "Yes";
  return data;
}

// Reads the group on the form's own object, so the form must still exist; the Ref turns false once
// it is closed.
float AlphaOf(const Ref<DialogForm>& form) { return form->Object().Require<AlphaGroup>().alpha; }

TEST_F(FormTest, OnlyALoadInProgressStopsASecondSingleInstanceForm) {
  FormManager& ui = GameEntry::UI();
  // Refused although no form is loading, so this is not the single-instance rule at work.
  EXPECT_FALSE(UIExtension::ShowUIForm(ui, UIFormId::TextForm));
  EXPECT_TRUE(UIExtension::ShowUIForm(ui, UIFormId::DialogForm, Question()));
  // No frame has run since the first call, so that dialog is still loading and blocks this one.
  EXPECT_FALSE(UIExtension::ShowUIForm(ui, UIFormId::DialogForm, Question()));
  // Ends the load. From here a second dialog may open beside the first, which makes two.
  Step();
  EXPECT_TRUE(Open<DialogForm>(UIFormId::DialogForm, Question()));
  EXPECT_EQ(CountOpen(UIFormId::DialogForm), 2u);
}

TEST_F(FormTest, AFadingCloseStartsFromTheAlphaReachedAndYieldsToAnImmediateOne) {
  auto form = Open<DialogForm>(UIFormId::DialogForm, Question());
  Step(2);
  // Caught halfway through the fade-in. The fade-out is measured against this value and not
  // against 1.
  const float reached = AlphaOf(form);
  EXPECT_TRUE(reached > 0 && reached < 1);
  form->Close(false);
  Step(2);
  EXPECT_TRUE(AlphaOf(form) > 0 && AlphaOf(form) < reached);
  Step(6);
  EXPECT_FALSE(form);

  form = Open<DialogForm>(UIFormId::DialogForm, Question());
  Step(8);
  EXPECT_EQ(AlphaOf(form), 1);
  form->Close(false);
  // Follows the fading close with no frame between, and the count below is also read without one:
  // the form has to go at once.
  form->Close();
  EXPECT_EQ(CountOpen(UIFormId::DialogForm), 0u);
}

TEST_F(FormTest, NestedCanvasesKeepTheirOffsetWhenTheFormMoves) {
  // The inner canvas is inactive and sits 2 above the form's own, 7 against 5.
  files.Write("Assets/form.object.json",
              R"({"components": {"Canvas": {"sortingOrder": 5}, "DialogForm": {}},
      "children": [{"name": "Inner", "active": false, "components": {"Canvas": {"sortingOrder": 7}}}]})");
  SceneObject& object = Service<AssetLoader>()
                            .LoadNow<ObjectTemplate>("Assets/form.object.json")
                            ->InstantiateInactive();
  UGuiForm& form = object.Require<UGuiForm>();
  // No form manager opens this object, so the test makes the manager's calls itself.
  form.OnInit({});
  // Two depths in a row show that the second replaces the first and is not added to it: depth 3
  // gives 20305 and 20307, depth 4 gives 20405 and 20407.
  for (const int depth : {3, 4}) {
    form.OnDepthChanged(2, depth);
    EXPECT_EQ(form.Depth(), 20005 + depth * 100);
    EXPECT_EQ(object.FindChild("Inner")->Require<Canvas>().sortingOrder, 20007 + depth * 100);
  }
}

TEST_F(FormTest, OnlyAWholeTapBesideItsWidgetsClosesAFormThatAsksForIt) {
  // This finger goes down before the form exists and lifts after it has opened, so the form sees
  // only half a tap and must stay.
  Finger(TouchPhase::Began, {5, 5});
  const auto form = Open<DialogForm>(UIFormId::DialogForm, Question());
  form->closeOnClickBlank = true;
  // Takes the form's own image out of hit testing, so that a point outside the box counts as
  // beside the widgets.
  form->Object().Require<UiImage>().hitTest = false;
  Finger(TouchPhase::Ended, {5, 5});
  // A whole tap, but on a widget, so it must not close the form either. The count below covers
  // both cases.
  Tap("Message");
  EXPECT_EQ(CountOpen(UIFormId::DialogForm), 1u);
  Tap(Vec2(5, 5));
  EXPECT_EQ(CountOpen(UIFormId::DialogForm), 0u);
}

TEST_F(FormTest, ADialogClosesBeforeItsActionAndGrowsWithItsMessage) {
  std::string log;
  auto data = Question();
  // Counts the dialogs from inside the action, so the 0 in "yes0" shows that the dialog was gone
  // before its action ran.
  data->ComfirmAction = [&] { log += fmt::format("yes{}", CountOpen(UIFormId::DialogForm)); };
  data->CancleAction = [&] { log += "no"; };
  Open<DialogForm>(UIFormId::DialogForm, data);
  // Measured with the short message, as the base for the long one in the second dialog.
  const float shortBox = RectOf("Box").height;
  EXPECT_FALSE(Widget("Title"));
  Tap("CancelButton");

  // The first dialog is closed by now, so the same data can be changed and used for the next.
  data->BtnType = DialogFormData::ButtonType::One;
  data->Message = GameEntry::Localized("ME_DEC_Unenable_Content");
  Open<DialogForm>(UIFormId::DialogForm, data);
  Step(3);
  EXPECT_FALSE(Widget("CancelButton"));
  EXPECT_GT(RectOf("Box").height, shortBox + 40);
  Tap("ConfirmButton");
  EXPECT_EQ(log, "noyes0");
}

TEST_F(FormTest, ATipIsWholeAndOnScreenInEveryLanguageAndClosesItself) {
  for (int language = 0; language < 8; ++language) {
    SCOPED_TRACE(language);
    Speak(static_cast<Language>(language));
    MetaCommon::ShowTip(GameEntry::Localized("Login_Other_Device"));
    Step(40);
    // Throws if there is no tip, which ends the test; the trace above then tells the language by
    // its number.
    const WidgetInfo tip = Widget("Tip").value();
    EXPECT_FALSE(tip.textIsCut);
    EXPECT_GT(tip.rect.x, 0);
    EXPECT_GT(tip.rect.y, 0);
    // The edge at y plus height lies at a sixth of 960, which is 160.
    EXPECT_NEAR(tip.rect.y + tip.rect.height, 960 / 6, 1);
    // The tip is still there 170 frames after the call and gone after 190, so its life ends in
    // between.
    Step(130);
    EXPECT_EQ(CountOpen(UIFormId::TipsForm), 1u);
    Step(20);
    EXPECT_EQ(CountOpen(UIFormId::TipsForm), 0u);
  }
}

TEST_F(FormTest, ATipsPanelCountsWideAndNarrowCodeUnits) {
  const auto tip = Open<TipsForm>(UIFormId::TipsForm, std::make_shared<TipsFormData>("a中한😀"));
  // The letter counts 23 and the Chinese and Korean characters 50 each. The emoji is two UTF-16
  // code units, each counted as narrow, so the width is 169.
  EXPECT_EQ(UiRect::Of(*tip->Object().FindChild("Panel")).sizeDelta,
            Vec2(23 + 50 + 50 + 2 * 23, 120));
}

TEST_F(FormTest, ThereIsOneToastWhichBlocksInputUntilItIsHidden) {
  int taps = 0;
  Show(R"({"name": "Below", "components": {"Button": {}}})").Require<Button>().onClick.Add([&] {
    ++taps;
  });
  // A last argument of 0 keeps the toast up: it is still there after 300 frames.
  MetaCommon::showToast("", false, 0);
  MetaCommon::showToast(std::string(90, 'w'), false, 0);  // While the first is still loading.
  Step(300);
  EXPECT_EQ(CountOpen(UIFormId::LoadingForm), 1u);
  EXPECT_FALSE(Widget("Spinner"));
  // The second call's long text has won over the first call's empty one, and its width stops at
  // 400.
  EXPECT_EQ(RectOf("Message").width, 400);
  Tap("Below");
  EXPECT_EQ(taps, 0);

  // Changes the toast that is already up: an empty text brings back the spinner, and with 1 as the
  // last argument it no longer blocks taps after 75 frames.
  MetaCommon::showToast("", false, 1);
  Step(30);
  EXPECT_TRUE(Widget("Spinner"));
  EXPECT_FALSE(Widget("Message"));
  Step(45);
  Tap("Below");
  EXPECT_EQ(taps, 1);

  // Opened with these flags, the form lets a tap through to the button below, and it goes away
  // without being told to.
  Open<LoadingForm>(UIFormId::LoadingForm, std::make_shared<LoadingFormData>("Done", false, true));
  Tap(Vec2(5, 900));
  EXPECT_EQ(taps, 2);
  Step(62);
  EXPECT_EQ(CountOpen(UIFormId::LoadingForm), 0u);
}

TEST_F(FormTest, ASafeCloseKnowsOnlyOpenAndLoadingForms) {
  const auto id = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::TransitionForm);
  // The form is still loading here, as no frame has run since it was asked for.
  EXPECT_TRUE(MetaCommon::safeCloseFormByID(id, true));
  Step(10);
  EXPECT_EQ(CountOpen(UIFormId::TransitionForm), 0u);
  // The same id is refused once its form is gone, and so is an id that was never given.
  EXPECT_FALSE(MetaCommon::safeCloseFormByID(id));
  EXPECT_FALSE(MetaCommon::safeCloseFormByID(std::nullopt));
}

TEST_F(FormTest, APreloadTriesThreeTimesAndStartsAfreshAtEachOpening) {
  const auto form = [](const char* name) {
    return ResStruct{.resType = ResStruct::ResType::UIFormAsset, .resName = name};
  };
  // The missing resource stands in the middle, so the one after it shows that a failure does not
  // end the preload.
  auto data = std::make_shared<LoadResBaseFormData>(
      std::vector{form("TipsForm"), form("Missing"), form("DialogForm")});
  int completions = 0;
  data->loadedComplete = [&] { ++completions; };
  for (int opening = 1; opening <= 2; ++opening) {
    Open<LoadResBaseForm>(UIFormId::LoadResForm, data);
    Step(6);
    EXPECT_EQ(completions, opening);
    EXPECT_EQ(CountOpen(UIFormId::LoadResForm), 0u);
    // Taking the problems also empties the list, so each opening is held to three tries of its
    // own, and the second does not inherit the first one's count.
    EXPECT_THAT(
        TakeProblems(),
        testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("Can not load res Missing"))));
  }
  EXPECT_TRUE(GameEntry::DynamicResMgr().Find("DialogForm"));

  data->resDic.clear();
  // With nothing to load, the form completes and closes within the frame that opens it.
  Open<LoadResBaseForm>(UIFormId::LoadResForm, data);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(CountOpen(UIFormId::LoadResForm), 0u);
}

TEST_F(FormTest, APreloadCountsACachedOrRepeatedNameOnceAndClosesOnlyWhenFull) {
  const auto form = [](const char* name) {
    return ResStruct{.resType = ResStruct::ResType::UIFormAsset, .resName = name};
  };
  // Puts TipsForm in the cache, so that the next preload finds it there.
  Open<LoadResBaseForm>(UIFormId::LoadResForm,
                        std::make_shared<LoadResBaseFormData>(std::vector{form("TipsForm")}));
  Step(6);
  ASSERT_TRUE(GameEntry::DynamicResMgr().Find("TipsForm"));

  auto data = std::make_shared<LoadResBaseFormData>(
      std::vector{form("TipsForm"), form("DialogForm"), form("LoadingForm"), form("DialogForm")});
  int completions = 0;
  data->loadedComplete = [&] { ++completions; };
  const int serial = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::LoadResForm, data).value();
  Step();
  auto* preload = dynamic_cast<LoadResBaseForm*>(GameEntry::UI().Find(serial));
  ASSERT_TRUE(preload);
  // The four entries hold three different names, and only the cached TipsForm is done after one
  // frame: one of three.
  EXPECT_EQ(TextOf("Status"), "33.33%");
  // Has no effect while loads are outstanding; the form closes itself when the last one is in.
  preload->CloseUIForm();
  EXPECT_EQ(CountOpen(UIFormId::LoadResForm), 1u);
  Step(6);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(CountOpen(UIFormId::LoadResForm), 0u);
}

TEST_F(FormTest, TheTransitionBarShowsTheLastValueAndHalfOfAManualOne) {
  auto change = std::make_shared<BaseChangeSceneData>(2, ProcedureId::Empty);
  change->TransitionType = TransitionType::TranstionLiveType;
  const auto form = Open<TransitionForm>(UIFormId::TransitionForm, change);
  EXPECT_EQ(form, UIExtension::GetTransitionForm(GameEntry::UI()));
  EXPECT_FALSE(Widget("Title"));
  const auto filled = [&](float progress) {
    form->Progress(progress);
    // Gives the bar time to reach the new value before it is measured.
    Step(8);
    return RectOf("Fill").width / RectOf("Bar").width;
  };
  EXPECT_FLOAT_EQ(filled(0.6f), 0.6f);
  // Lower than the value before, so the bar follows the last value and not the highest.
  EXPECT_FLOAT_EQ(filled(0.4f), 0.4f);
  // The form shares this object, so the change takes effect while it is open, and a progress of 1
  // then fills half the bar.
  change->IsManual = true;
  EXPECT_FLOAT_EQ(filled(1), 0.5f);
  EXPECT_EQ(TextOf("Status"), GameEntry::Localized("downloading_res"));
}

TEST_F(FormTest, TheDownloadScreenShowsProgressUntilItIsReleased) {
  SceneObject& object =
      Service<AssetLoader>().LoadNow<ObjectTemplate>(ResourceDownload::kTemplate)->Instantiate();
  object.SetActive(true);
  Step();
  auto& screen = object.Require<ResourceDownload>();
  screen.Progress(0.257f, "");
  Step(8);
  // The text cuts 25.7 down to 25 and does not round up, while the bar keeps the exact fraction.
  EXPECT_EQ(TextOf("Percent"), "25%");
  // Shown because the status passed with the progress is empty.
  EXPECT_EQ(TextOf("Status"), "Initializing resources...");
  EXPECT_NEAR(RectOf("Fill").width, RectOf("Bar").width * 0.257f, 1);
  EXPECT_EQ(RectOf("Fill").height, RectOf("Bar").height);
  // Counted while the screen still holds its textures; the release must free more than 20 of them
  // within two frames.
  const int textures = Texture::LiveCount();
  screen.Release();
  Step(2);
  EXPECT_LT(Texture::LiveCount(), textures - 20);
}

}  // namespace
}  // namespace corvane
