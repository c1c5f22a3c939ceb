/*
 * Sends touches and typed text to buttons, sliders, text fields and recycling lists on a canvas,
 * and checks their callbacks and where their widgets end up. Sizes and offsets in the JSON and in
 * list calls are canvas units, while touches and widget rectangles are pixels, with two units to a
 * pixel. Touches and text are queued and take effect in the frame stepped after them, but HitsAt
 * asks the canvas directly. Most tests carry state from one step to the next, so steps can't be
 * moved freely.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/scene/component_registry.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Counter : Component {
  int clicks = 0;
  void OnClick() { ++clicks; }
  void Describe(Fields& fields) override { fields.AddHandler("OnClick", &Counter::OnClick); }
};

std::vector<std::string> HitsAt(Vec2 at, const SceneObject* within = nullptr) {
  std::vector<SceneObject*> hits;
  // The raycast counts y from the bottom of the 960 pixel screen, the tests from the top. The hits
  // come back with the topmost first.
  RaycastUi({at.x, 960 - at.y}, hits, within);
  std::vector<std::string> names;
  for (const SceneObject* hit : hits) names.push_back(hit->name);
  return names;
}

class Controls : public CanvasTest {
 protected:
  Controls() { RegisterComponent<Counter>("Counter"); }

  void Type(std::string_view text) {
    Service<Input>().QueueText(text);
    Step();
  }
};

TEST_F(Controls, RaysMeetTheTopmostFirstAndRespectClipsAndSortingOrders) {
  SceneObject& form = Show(R"({"name": "Form", "components": {"HitArea": {}}, "children": [
    {"name": "Lifted", "components": {"Canvas": {"sortingOrder": 5}, "Rect": {"size": 40}, "HitArea": {}}},
    {"components": {"Rect": {"size": 200}, "Clip": {}},
     "children": [{"name": "Clipped", "components": {"Rect": {"size": 900}, "Image": {"color": "#00000000"}}}]},
    {"name": "Ghost", "components": {"Image": {"hitTest": false}}},
    {"name": "Flat", "scale": 0, "components": {"HitArea": {}}}]})");
  Show(R"({"name": "Later", "components": {"Rect": {"size": 40}, "HitArea": {}}})");
  // Lifted wins through its sorting order, though Later was made after it. Clipped is fully
  // transparent and is hit nonetheless. Ghost has hit testing turned off and Flat has no extent at
  // scale 0, so neither appears.
  EXPECT_THAT(HitsAt({270, 480}), ElementsAre("Lifted", "Later", "Clipped", "Form"));
  EXPECT_EQ(TopUiHit({270, 480})->name, "Lifted");
  EXPECT_THAT(HitsAt({270, 480}, &form), ElementsAre("Lifted", "Clipped", "Form"));
  // The clip is 200 units or 100 pixels wide and ends at x = 320. Clipped itself would reach to
  // 495, but at 330 it is cut off.
  EXPECT_THAT(HitsAt({330, 480}), ElementsAre("Form"));
  // Turning off the root canvas also silences Lifted, which has a canvas of its own.
  root.Require<Canvas>().SetEnabled(false);
  EXPECT_THAT(HitsAt({270, 480}), IsEmpty());
}

using DrawnControls = CanvasDrawingTest;

TEST_F(DrawnControls, TouchesMeetThePictureAndWhatHasComeOrGoneSince) {
  SceneObject& low =
      Show(R"({"name": "Low", "components": {"Rect": {"size": 200}, "HitArea": {}}})");
  SceneObject& high =
      Show(R"({"name": "High", "components": {"Rect": {"size": 40}, "HitArea": {}}})");
  Step(1, true);
  EXPECT_THAT(HitsAt({270, 480}), ElementsAre("High", "Low"));
  // No frame is stepped between this and the check: something hidden or disabled since the last
  // drawing must stop taking touches at once, and take them again at once when it returns.
  high.SetActive(false);
  EXPECT_THAT(HitsAt({270, 480}), ElementsAre("Low"));
  high.SetActive(true);
  high.Require<HitArea>().SetEnabled(false);
  EXPECT_THAT(HitsAt({270, 480}), ElementsAre("Low"));
  high.Require<HitArea>().SetEnabled(true);
  EXPECT_THAT(HitsAt({270, 480}), ElementsAre("High", "Low"));

  high.Destroy();
  Step();
  EXPECT_THAT(HitsAt({270, 480}), ElementsAre("Low"));
  // 1000 units are 500 pixels, which carries the 100 pixel wide area from 220 to 720, off the
  // screen.
  UiRect::Of(low).position = {1000, 0};
  Step(1, true);
  EXPECT_THAT(HitsAt({270, 480}), IsEmpty());
}

TEST_F(Controls, AButtonClicksOnlyForAPressAndAReleaseOnIt) {
  // This refers into the Counter, so it may be read only until the last part of the test destroys
  // that object.
  const int& clicks = Show(R"({"components": {"Counter": {}}, "children": [
    {"name": "Save", "components": {"Rect": {"anchor": "top-left", "height": 100, "fit": "width"},
                                    "Row": {"padding": 50}, "Button": {"onClick": "OnClick"}},
     "children": [{"name": "Caption", "components": {"Rect": {"size": 100}, "Text": {"text": "Go"}}}]}]})")
                          .Require<Counter>()
                          .clicks;
  const WidgetInfo widget = Widget("Save").value();
  // The width is fitted to the content: 50 + 100 + 50 units of padding and caption make 200, or
  // 100 pixels.
  EXPECT_EQ(widget.rect, (Rect{0, 0, 100, 50}));
  EXPECT_EQ(widget.click, "OnClick");
  EXPECT_EQ(widget.text, "Go");
  EXPECT_EQ(FindEventHandler(*root.FindDescendant("Caption")), widget.object);

  Tap({50, 25});
  // This tap lands on the padding beside the caption, the one before it on the caption itself.
  // Both have to reach the button.
  Tap({5, 25});
  EXPECT_EQ(clicks, 2);
  // Neither a press that leaves the button nor one that starts outside and ends on it is a click.
  // The same goes for a cancelled touch and for a button that isn't interactable, so the count
  // stays at 2.
  Drag({50, 25}, {300, 25}, 0);
  Drag({300, 25}, {50, 25}, 0);
  Finger(TouchPhase::Began, {50, 25});
  Finger(TouchPhase::Canceled, {50, 25});
  Button& button = Find<Button>("Save");
  button.interactable = false;
  Tap({50, 25});
  EXPECT_EQ(clicks, 2);

  button.interactable = true;
  // The click destroys the button's parent, and with it the button whose handlers are still
  // running. The second tap then has to meet nothing.
  button.onClick.Add([&] { button.Object().Parent()->Destroy(); });
  Tap({50, 25});
  Tap({50, 25});
  EXPECT_THAT(ListWidgets(), IsEmpty());
}

TEST_F(Controls, ASliderFollowsTheFingerAndReportsEachChangeOnce) {
  Slider& slider =
      Show(
          R"({"components": {"Rect": {"size": [400, 100]}, "Slider": {"handle": "Handle", "fill": "Fill"}},
    "children": [{"name": "Fill", "components": {"HitArea": {}}},
                 {"name": "Handle", "components": {"Rect": {"size": 40}, "HitArea": {}}}]})")
          .Require<Slider>();
  std::vector<float> values;
  slider.onValueChanged.Add([&](float value) { values.push_back(value); });
  // The slider covers x from 170 to 370, so 220 is (220 - 170) / 200 = 0.25. The handle is 20
  // pixels wide and centred there, so it starts at 210.
  Tap({220, 480});
  EXPECT_EQ(RectOf("Fill"), (Rect{170, 455, 50, 50}));
  EXPECT_EQ(RectOf("Handle").x, 210);
  // Pressing where the value already is reports nothing. The move past the right end is held at 1
  // although the finger has left the slider's height, and the release further out changes nothing
  // more.
  Finger(TouchPhase::Began, {220, 480});
  Finger(TouchPhase::Moved, {500, 100});
  Finger(TouchPhase::Ended, {530, 100});
  // Values set by code are limited as well, here from -3 to 0, and are reported.
  slider.SetValue(-3);
  EXPECT_THAT(values, ElementsAre(0.25f, 1, 0));
}

constexpr const char* kField = R"({"name": "Field", "components": {
  "Rect": {"anchor": "fill-top", "height": 100}, "Text": {"align": "left"}, "TextField": {}}})";

TEST_F(Controls, AFieldEditsAtTheCaretWhileItHasTheFocus) {
  TextField& field = Show(kField).Require<TextField>();
  Type("lost");
  Tap({400, 25});
  EXPECT_EQ(FocusedTextField(), &field);
  // The backspace on the empty text does nothing, the one after the emoji removes all four of its
  // bytes, and the tab is dropped. This leaves "abc".
  Type("\bab\xF0\x9F\x98\x80\b\tc");
  // A tap at the left edge puts the caret before the text, so the next characters go in front.
  Tap({1, 25});
  // The invalid byte becomes U+FFFD. The newline ends the editing, so the rest of the same typed
  // text is lost.
  Type("é\xFF\nlost");
  EXPECT_EQ(field.Text(), "é\uFFFDabc");
  EXPECT_EQ(FocusedTextField(), nullptr);

  field.Focus();
  Tap({400, 500});
  EXPECT_EQ(FocusedTextField(), nullptr);
  field.Focus();
  field.Object().SetActive(false);
  EXPECT_EQ(FocusedTextField(), nullptr);
}

TEST_F(Controls, AFieldFiltersLimitsMasksAndLetsItsHandlerRewriteIt) {
  TextField& field = Show(kField).Require<TextField>();
  field.digitsOnly = true;
  field.characterLimit = 7;
  field.onValueChanged.Add([&](const std::string& text) {
    // The handler changes the field from within its own change. At four characters it adds a dash,
    // which makes five, so it doesn't set off itself again. The dash also shows that digitsOnly
    // filters typing and not SetText.
    if (text.size() == 4) field.SetText(text + "-");
  });
  field.Focus();
  Type("20x00");
  // "2000-" leaves room for two of the limit's seven characters, so 2 and 3 are dropped.
  Type("0123");
  EXPECT_EQ(Widget("Field")->text, "2000-01");

  field.password = true;
  // Eight characters are cut to seven, counted as characters and not as bytes. Text still returns
  // the real content, while the widget shows one dot for each character.
  field.SetText("пароль😀!");
  EXPECT_EQ(field.Text(), "пароль😀");
  EXPECT_EQ(Widget("Field")->text, "•••••••");
}

// However many keys a typed text holds, the field raises one change, with the text they make
// together; the limit keeps whole characters.
TEST_F(Controls, AFieldTakesATypedTextAsOneChangeAndKeepsWholeCharacters) {
  TextField& field = Show(kField).Require<TextField>();
  std::vector<std::string> changes;
  field.onValueChanged.Add([&](const std::string& text) { changes.push_back(text); });
  field.characterLimit = 4;
  field.Focus();
  std::string paste = "1234";
  // Each pair removes the last character and types a digit, so the length never passes the limit
  // of 4. The last digit is 1499 % 10 = 9, which gives "1239".
  for (int i = 0; i < 1500; ++i) paste += fmt::format("\b{}", i % 10);
  Type(paste);
  EXPECT_THAT(changes, ElementsAre("1239"));
  Type("\b9");
  EXPECT_THAT(changes, ElementsAre("1239", "1239")) << "a change, though the text is the same";
  Type("5");
  EXPECT_EQ(changes.size(), 2u) << "a full field drops the key";

  field.SetText("");
  // Several code points joined into one visible character, which has to count as one: "ab", the
  // family and "c" fill the limit of 4, and "d" is dropped.
  const char* family = "👨‍👩‍👧";
  Type(fmt::format("ab{}cd", family));
  EXPECT_EQ(field.Text(), fmt::format("ab{}c", family));
  field.SetText(fmt::format("abc{}", family));
  EXPECT_EQ(field.Text(), fmt::format("abc{}", family));
  field.SetText("abcd🇫🇷");
  EXPECT_EQ(field.Text(), "abcd");
  field.SetText("abc");
  // Both accents belong to the "e" and are kept even though it is the fourth character. The emoji
  // would be the fifth.
  Type("e\u0301\u0301👍");
  EXPECT_EQ(Widget("Field")->text, "abce\u0301\u0301");
}

/// Five columns of 100 x 100 pixels, in the top 300 pixels of the screen.
class Lists : public CanvasTest {
 protected:
  Lists() {
    cells.make = [this]() -> SceneObject& {
      SceneObject& cell = SceneObject::Create("");
      // The name is read at the click and not when the cell is made, since a reused cell is
      // renamed for each index it shows.
      cell.Add<Button>().onClick.Add([this, &cell] { clicked.push_back(cell.name); });
      return cell;
    };
    // Refill asks for cells straight away, so the maker, the sources and the count have to be set
    // before it.
    list.SetSources(cells);
    list.totalCount = 5000;
    list.Refill();
  }

  PooledCells cells;
  std::vector<std::string> clicked;
  RecyclingList& list = Show(R"({"components": {"Rect": {"anchor": "fill-top", "height": 600},
    "Grid": {"cellSize": 200, "columns": 5, "align": "start"}, "RecyclingList": {}}})")
                            .Require<RecyclingList>();
};

TEST_F(Lists, ADragScrollsWithoutClickingAndReusesItsCells) {
  // The finger moves 250 pixels, or two and a half rows, and rests before it lifts so that no
  // fling follows. Cell 16 is in row 3 and column 1, at y = 300 - 250 = 50.
  Drag({150, 290}, {150, 40}, 20);
  Step(30);
  EXPECT_EQ(RectOf("16"), (Rect{100, 50, 100, 100}));
  EXPECT_EQ(RectOf("11"), (Rect{100, 0, 100, 50})) << "clipped";
  EXPECT_FALSE(Widget("6"));
  // This is below the list's 300 pixels. The row that continues there is clipped and must not be
  // clicked.
  Tap({150, 320});
  Tap({150, 100});
  EXPECT_THAT(clicked, ElementsAre("16"));

  // An offset far past the end is held at the last one, where cell 4999 fills the bottom right
  // corner. The whole way there takes no more than 25 cells, five rows of five.
  list.SetOffset(1e9f);
  Step();
  EXPECT_EQ(RectOf("4999"), (Rect{400, 200, 100, 100}));
  EXPECT_LE(cells.made, 25);
}

TEST_F(Lists, AFlingCoastsUntilCaughtAndTheEndsSpringBack) {
  Drag({150, 290}, {150, 40}, 0);
  Step(10);
  // The drag alone accounts for 500 units; the rest is the coasting.
  EXPECT_GT(list.Offset(), 700);
  // The touch that stops a coasting list is used up by that and doesn't click the cell under it.
  Tap({150, 100});
  const float caught = list.Offset();
  Step(10);
  EXPECT_EQ(list.Offset(), caught);
  EXPECT_THAT(clicked, IsEmpty());

  list.SetOffset(0);
  Drag({150, 40}, {150, 290}, 0);
  // The finger pulls 500 units past the start, but the list gives way by less than 300 of them.
  EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
  Step(60);
  EXPECT_EQ(list.Offset(), 0);
}

TEST_F(Lists, RefreshKeepsThePlaceAndRefillStartsOverEvenFromACellsOwnClick) {
  // 400 units are two rows, so cell 10 now begins the top row, where the tap at (50, 50) meets it.
  list.SetOffset(400);
  Step();
  std::vector<int> filled;
  cells.fill = [&](SceneObject&, int index) { filled.push_back(index); };
  list.Refresh();
  EXPECT_EQ(list.Offset(), 400);
  EXPECT_EQ(filled.size(), 25U);

  filled.clear();
  // The refill runs inside the click of a cell that it takes back itself. With columns at 0 the
  // grid becomes a single row that scrolls sideways, and the 100 pixel cells stand in the middle
  // of the 300: (300 - 100) / 2 = 100.
  list.CellAt(10)->Require<Button>().onClick.Add([&] {
    list.Object().Require<Grid>().columns = 0;
    list.totalCount = 3;
    list.Refill();
  });
  Tap({50, 50});
  EXPECT_THAT(filled, ElementsAre(0, 1, 2));
  EXPECT_EQ(RectOf("2"), (Rect{200, 100, 100, 100}));
  EXPECT_TRUE(list.horizontal);
}

TEST_F(Lists, AHiddenListFillsWhenShownAndASourceMayRefillIt) {
  list.Object().SetActive(false);
  list.Refill();
  EXPECT_EQ(list.CellAt(0), nullptr);
  cells.fill = [&](SceneObject&, int index) {
    // The exchange sets the new count and also tells whether it was set before, so the list is
    // refilled from within its own filling only once.
    if (index == 3 && std::exchange(list.totalCount, 2) != 2) list.Refill();
  };
  list.Object().SetActive(true);
  Step();
  // Cells made less those lying idle are the cells in use. Two means that the interrupted filling
  // left none of its own behind.
  EXPECT_EQ(cells.made - std::ssize(cells.idle), 2);
  EXPECT_TRUE(Widget("1"));
}

}  // namespace
}  // namespace corvane
