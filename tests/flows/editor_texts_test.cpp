#include "engine/canvas/widget_list.h"
#include "support/flow_test.h"

namespace corvane {
namespace {

/// The parameter is the host's number of the language.
class EditorTextsTest : public FlowTest, public testing::WithParamInterface<int> {
 protected:
  /// Taps the `index`-th widget of that name, and reads the screen that follows.
  void Visit(std::string_view name, size_t index = 0) {
    Tap(FindAll(name).at(index));
    Step(20);
    for (const WidgetInfo& widget : ListWidgets()) {
      if (!widget.text) continue;
      EXPECT_FALSE(widget.textIsCut) << *widget.text;
      EXPECT_THAT(*widget.text, testing::Not(testing::HasSubstr("_"))) << "a key is shown as it is";
    }
  }
};

TEST_P(EditorTextsTest, EveryScreenIsTranslatedAndNothingIsCutOff) {
  Tolerate("Color Success");
  options.language = GetParam();
  Enter(devhost::EditorMessage(), "ProcedurePinch");
  StepUntilWidget("ItemCell");
  Visit("SexButton");
  Visit("HistoryButton");
  Visit("DressupButton");
  Visit("ItemCell", 2);
  Visit("PinchButton");
  Visit("ItemCell", 4);
  Visit("ColorDiscButton");
  Visit("ColorCell");
  Visit("OfferClose");
  Visit("NodeCell Cell 7");
  Visit("ItemCell", 2);
  Visit("SaveButton");
  EXPECT_EQ(FindAll("PaymentCard").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorTextsTest, testing::Range(1, 9));

}  // namespace
}  // namespace corvane
