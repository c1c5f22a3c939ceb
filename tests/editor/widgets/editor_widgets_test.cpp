/*
 * Drives the avatar editor's lists, tab strips and colour controls by simulated taps, and checks
 * them by the texts, pictures and callbacks that come out. OpenPanel builds a panel from JSON and
 * makes it the controller of the item grid; data then goes in through SetData, and a tap on a cell
 * comes back through its group to the panel, which adds a word to its log. The lists that stand
 * alone are built by Show and report to callbacks that the test sets. Frames have to be stepped
 * between a change and the check of what is on screen. Within a test the steps build on each
 * other, so their order counts.
 */
#include "editor/widgets/editor_widgets.h"

#include "avatar/entity_data.h"
#include "editor/widgets/color_custom_group.h"
#include "editor/widgets/pinch_color_panel_form.h"
#include "editor/widgets/pinch_history_scroll_list.h"
#include "editor/widgets/pinch_item_dec.h"
#include "editor/widgets/pinch_item_group.h"
#include "editor/widgets/pinch_node_group.h"
#include "editor/widgets/pinch_sex_group.h"
#include "editor/widgets/pinch_sub_node_group.h"
#include "engine/scene/component_registry.h"
#include "shell/core/user_account.h"
#include "ui/ui_test.h"

namespace corvane {
namespace {

using Constant::NodeType;
using Constant::SubNodeType;
using testing::HasSubstr;

// The items and the part in the load test carry this same id, so that the part's events concern
// the item.
constexpr int kTop = 20103001;

/// A panel of two strips and a grid, which notes the taps that reach it.
struct NotingPanel final : PinchPanelBase {
  // Every entry ends in a space, so a run of taps reads as one string, such as "node1 sub1 ",
  // which checks the order and the number of calls together.
  void OnNodeClick(int index) override { taps += fmt::format("node{} ", index); }
  void OnSubNodeClick(int index) override { taps += fmt::format("sub{} ", index); }
  void OnItemDecClick(int, const std::shared_ptr<DecorationItem>&, int index) override {
    taps += fmt::format("item{} ", index);
  }
  bool IsOwnAvatarAssembled() const override { return true; }

  std::string taps;
};

// Each group stands on one object with the Grid, RecyclingList and data component it works with.
// The item group has two cell templates: SetData with false as its second argument shows ItemCell,
// with true ColorCell. The names of the templates matter, since the tests look up cells by them.
constexpr std::string_view kPanel = R"({"components": {"NotingPanel": {}}, "children": [
  {"name": "Nodes", "components": {"Rect": {"anchor": "fill-top", "height": 128}, "Grid": {}, "RecyclingList": {},
    "PinchNodeListData": {}, "PinchNodeGroup": {"loopListBank": ".", "item": "Assets/Game/Package/UI/Cells/NodeCell.object.json"}}},
  {"name": "Subs", "components": {"Rect": {"anchor": "fill-x", "height": 100}, "Grid": {}, "RecyclingList": {},
    "PinchSubNodeListData": {}, "PinchSubNodeGroup": {"loopListBank": ".", "mSubNodeItem": "Assets/Game/Package/UI/Cells/SubNodeCell.object.json"}}},
  {"name": "Bar"},
  {"name": "Items", "components": {"Rect": {"anchor": "fill-bottom", "height": 600}, "Grid": {}, "RecyclingList": {},
    "PinchItemListBank": {}, "PinchItemGroup": {"loopListBank": ".", "m_gridLayoutGroup": ".", "m_ColorSaveLayout": "Bar",
      "m_ItemCellList": ["Assets/Game/Package/UI/Cells/ItemCell.object.json", "Assets/Game/Package/UI/Cells/ColorCell.object.json"]}}}]})";

// Without a label the item's label pointer stays null, which is a case of its own: such an item is
// shown as "Free". The label is copied, so items never share one.
std::shared_ptr<DecorationItem> Item(std::optional<ItemLabel> label = {}) {
  auto item = std::make_shared<DecorationItem>();
  item->nid = kTop;
  if (label) item->label = std::make_shared<ItemLabel>(*label);
  return item;
}

// The countdown is in seconds: 61 is shown as 00:00:01:01, that is one minute and one second after
// the days and hours. The 15 appears as "15%".
ItemLabel BuffLabel(LabelExtraStatus owned, int countdown = 0) {
  ItemLabel label{.type = ItemLabelType::Buff, .extra = std::make_shared<ItemLabelExtra>()};
  label.extra->owned = owned;
  label.extra->countdown = countdown;
  label.extra->buff = 15;
  return label;
}

class EditorWidgetTest : public UiTest {
 protected:
  EditorWidgetTest() {
    // The component names in the JSON are looked up when an object is built, so both registrations
    // have to come before the first panel or list.
    RegisterEditorWidgets();
    RegisterComponent<NotingPanel>("NotingPanel");
    GameEntry::DataTable().Load<DRCharacterDec>(
        AssetUtility::GetDataTableAsset("CharacterDec", false));
    // Tests lean on this gender: the load test puts its item under femaleNodes, and the gender
    // list starts from it, so that a tap on the other one counts as a change.
    SignedInUser().setGender(UserGender::Famale);
  }

  void OpenPanel() {
    files.Write("Assets/panel.object.json", kPanel);
    const int id = GameEntry::UI().Open("Assets/panel.object.json", "Default", false);
    // Opening takes some frames. Looked up too early, the panel might not be there, and the cast
    // would leave a null that the next line follows.
    Step(8);
    panel = dynamic_cast<NotingPanel*>(GameEntry::UI().Find(id));
    grid = panel->Object().GetInChildren<PinchItemGroup>();
    // The grid reports its taps to this controller. The two strips get theirs only in the test
    // that uses them.
    grid->SetController(*panel);
  }

  void ShowItems(const DecorationList& items) {
    grid->SetData(items, false);
    Step(2);
  }

  /// The texts and the pictures' names on screen, but for those that every priced item has.
  static std::string Shown() {
    std::string shown;
    for (const WidgetInfo& widget : ListWidgets()) {
      // Texts of clickable widgets are left out, so captions of buttons don't mix with what the
      // items show. The words come in the order of the widget list, which the expected strings
      // depend on.
      if (widget.text && !widget.click && !widget.text->empty()) shown += *widget.text + " ";
      if (widget.image && Contains(*widget.image, "/Tag/"))
        shown += std::filesystem::path(*widget.image).stem().string() + " ";
    }
    return shown;
  }

  // The index counts the widgets on screen with this name, not the entries of the data; the two
  // agree while the list stands at its start. If there are too few, at() throws and the test fails
  // instead of tapping somewhere else.
  void TapCell(std::string_view name, size_t index) {
    std::vector<WidgetInfo> cells = ListWidgets();
    std::erase_if(cells, [&](const WidgetInfo& widget) { return widget.object->name != name; });
    Tap(CentreOf(cells.at(index).rect));
    Step();
  }

  Ref<NotingPanel> panel;
  Ref<PinchItemGroup> grid;
};

TEST_F(EditorWidgetTest, ARecycledCellShowsOnlyWhatItsPresentItemHas) {
  OpenPanel();
  const auto owned = Item(ItemLabel{.type = ItemLabelType::Hot, .presentPrice = 5});
  owned->status = PanelItemStatus::Owned;
  // The order is part of the test: one panel shows the cases in turn, so whatever a cell fails to
  // clear turns up in the next string. The bare item comes right after the discounted one, for
  // example, and must show "Free" without "30 50 tag_discount". Equal prices of 30 and 30 give one
  // number and no tag, an unknown label type is tolerated, and so is a buff label whose extra is
  // null.
  const std::pair<std::shared_ptr<DecorationItem>, std::string> cases[] = {
      {Item(BuffLabel(LabelExtraStatus::Used, 61)), "Gift 00:00:01:01 tag_buff 15% "},
      {Item(ItemLabel{.presentPrice = 30, .originalPrice = 50}), "30 50 tag_discount "},
      {Item(), "Free "},
      {Item(BuffLabel(LabelExtraStatus::Owned)), "Owned tag_buff 15% "},
      {Item(ItemLabel{.type = ItemLabelType{99}, .presentPrice = 30, .originalPrice = 30}), "30 "},
      {Item(ItemLabel{.type = ItemLabelType::Buff}), "Gift "},
      {owned, "Owned tag_hot "}};
  for (const auto& [item, expected] : cases) {
    ShowItems({item});
    EXPECT_EQ(Shown(), expected);
  }
}

TEST_F(EditorWidgetTest, ABuffCountsDownAndAlternatesItsTag) {
  OpenPanel();
  ShowItems({Item(BuffLabel(LabelExtraStatus::Used, 3))});
  // With the two frames from ShowItems this makes 132 frames, or 2.2 seconds at 60 a second: two
  // whole seconds are gone from 3, which leaves 00:00:00:01.
  Step(130);
  EXPECT_EQ(Shown(), "Gift 00:00:00:01 tag_buff 15% ");
  // Three seconds later the countdown has run out. Its text is gone altogether rather than
  // standing at zero, and the tag has changed to its other picture.
  Step(180);
  EXPECT_EQ(Shown(), "Gift tag_buff_extra 15% ");
}

TEST_F(EditorWidgetTest, AHiddenBuffItemAsksTwiceAndADisabledOneNever) {
  OpenPanel();
  SignedInUser().countryCode = "SA";
  const auto item = Item(BuffLabel(LabelExtraStatus::NotOwned));
  item->is_hide = PanelItemMaskStatus::Hide;
  ShowItems({Item(), item});
  // Taps the second item, presses the given buttons one after another, and returns the taps that
  // the panel heard, clearing them for the next call. The check for open dialogs makes a question
  // that was left unanswered fail the test.
  const auto answer = [&](std::initializer_list<const char*> buttons) {
    TapCell("ItemCell", 1);
    for (const char* button : buttons) TapCell(button, 0);
    EXPECT_EQ(CountOpen(UIFormId::DialogForm), 0u);
    return std::exchange(panel->taps, "");
  };
  // Declining the first question changes nothing: the mask stays and the panel hears no tap.
  EXPECT_EQ(answer({"CancelButton"}), "");
  EXPECT_TRUE(Widget("RegionMask"));
  // Confirming the first question lifts the mask and leads to the second. Declining that one lets
  // the tap through as an ordinary choice of the item.
  EXPECT_EQ(answer({"ConfirmButton", "CancelButton"}), "item1 ");
  EXPECT_FALSE(Widget("RegionMask"));
  // The item is no longer hidden, so one question is left. Confirming it sends the message to the
  // host in place of the tap.
  EXPECT_EQ(answer({"ConfirmButton"}), "");
  EXPECT_THAT(host.messages, testing::ElementsAre(R"({"messageType":"11"})"));
  // A selected item is asked about no more, though its buff is still not owned; its tap goes
  // straight to the panel.
  item->isSelected = true;
  EXPECT_EQ(answer({}), "item1 ");
  // Disabling wins even over being selected: neither a tap nor a dialog comes.
  item->is_disabled = 1;
  EXPECT_EQ(answer({}), "");
}

TEST_F(EditorWidgetTest, AnItemFollowsItsPartsLoadAndIsNotLeftLoadingByACancelledOne) {
  using enum PanelItemLoadStatus;
  OpenPanel();
  const auto item = Item();
  // The item has to be in the panel's data as well as in the grid, under the nodes of the user's
  // gender.
  panel->_panelData = std::make_shared<ShopPanelResponse>();
  panel->_panelData->panels.push_back(
      std::make_shared<PanelItem>(PanelItem{.femaleNodes = {item}}));
  ShowItems({item});
  const auto part = std::make_shared<CharacterDecData>(-5, kTop);
  // One of two dependencies loaded gives a progress of 1 / 2 = 0.5.
  const EntityDependencyLoaded halfWay{
      .entityId = -5, .loadedCount = 1, .totalCount = 2, .userData = part};

  GameEntry::Event().Fire(halfWay);
  EXPECT_EQ(item->updateStatus, AssetsLoadStatus_Loading);
  EXPECT_EQ(item->updateProgress, 0.5f);
  // No event has said that the load succeeded or failed, yet after a frame the item isn't loading
  // any more. A load that was cancelled would otherwise leave its progress on screen for good.
  Step();
  EXPECT_EQ(item->updateStatus, AssetsLoadStatus_Unkonw);

  GameEntry::Event().Fire(EntityShowFailed{.userData = part});
  EXPECT_EQ(item->updateStatus, AssetsLoadStatus_Failed);
  // Once left, the group must not react to load events: the same event that set Loading above now
  // leaves Failed in place.
  grid->OnGroupLeave();
  GameEntry::Event().Fire(halfWay);
  EXPECT_EQ(item->updateStatus, AssetsLoadStatus_Failed);
}

TEST_F(EditorWidgetTest, ALongListMakesNoMoreCellsThanAShortOneAcrossModes) {
  OpenPanel();
  const auto cellsAfterScrolling = [&](size_t count) {
    // Every entry is the same shared item. That is enough here, since only the number of cells is
    // of interest.
    ShowItems(DecorationList(count, Item()));
    // A step of 95 units doesn't divide evenly into 3000, and the 32 offsets run from 0 to 2945,
    // so cells are taken and returned at many partial positions.
    for (float offset = 0; offset < 3000; offset += 95) {
      grid->Object().Require<RecyclingList>().SetOffset(offset);
      Step();
    }
    // Changing to colour mode makes the grid give up its item cells before they are counted. The
    // second run uses the same grid, so cells lost in the change would add up and break the
    // equality.
    grid->SetData(std::vector{std::make_shared<PinchColorData>()}, true);
    return grid->Object().GetAllInChildren<PinchItemDec>().size();
  };
  const size_t few = cellsAfterScrolling(50);
  EXPECT_LT(few, 30u);
  EXPECT_EQ(cellsAfterScrolling(5000), few);
}

TEST_F(EditorWidgetTest, OneColourCardIsSelectedAndTheCustomEntryLeavesItSo) {
  OpenPanel();
  // The card made with true is the custom entry. It calls its action like the others but never
  // takes the selection.
  const std::vector cards{std::make_shared<PinchColorData>(true),
                          std::make_shared<PinchColorData>(), std::make_shared<PinchColorData>()};
  std::string log;
  for (const auto& card : cards)
    card->action = [&](const auto&, int index) { log += std::to_string(index); };
  cards[1]->price = cards[2]->price = 20;
  cards[2]->status = 1;
  grid->SetData(cards, true);
  // The second tap on card 2 still calls its action, hence two 2s in the log, and doesn't unselect
  // it. The last tap, on the custom entry, leaves card 2 selected.
  for (const int index : {1, 2, 2, 0}) TapCell("ColorCell", index);
  EXPECT_EQ(log, "1220");
  // Two cards cost 20 but the price appears once: card 2 has status 1, which hides it.
  EXPECT_EQ(Shown(), "20 ");
  EXPECT_TRUE(!cards[0]->isSelect && !cards[1]->isSelect && cards[2]->isSelect);
}

TEST_F(EditorWidgetTest, TheStripsMarkOneTabAndASubPositionThatIsGoneBecomesTheFirst) {
  OpenPanel();
  auto& nodes = *panel->Object().GetInChildren<PinchNodeGroup>();
  nodes.SetController(*panel);
  nodes.SetData(std::vector{std::make_shared<PanelItem>(PanelItem{NodeType::TOP}),
                            std::make_shared<PanelItem>(PanelItem{NodeType::HATS})});
  TapCell("Picture", 1);
  EXPECT_EQ(nodes.currentItemID, "310007");
  // The first tab has to go back to its unselected picture when the second is tapped, and the one
  // marker has to sit in cell 1.
  EXPECT_THAT(Widget("Picture").value().image.value(), HasSubstr("top_unselect"));
  EXPECT_THAT(Widget("Marker").value().object->Path(),
              testing::EndsWith("/NodeCell Cell 1/Picture/Marker"));

  auto& subs = *panel->Object().GetInChildren<PinchSubNodeGroup>();
  subs.SetController(*panel);
  std::vector entries{std::make_shared<PanelSubItem>(PanelSubItem{SubNodeType::Eyemakeup, "a"}),
                      std::make_shared<PanelSubItem>(PanelSubItem{SubNodeType::Blush, "b"})};
  subs.SetData(entries);
  Tap("SubNodeCell Cell 1");
  // The second tap on the tab that is already selected isn't reported, so the log has a single
  // "sub1".
  Tap("SubNodeCell Cell 1");
  EXPECT_EQ(panel->taps, "node1 sub1 ");
  entries.pop_back();
  subs.SetData(entries);
  // The selection was at index 1, and one entry is left. Applying the group's own index again must
  // end at entry 0 and not point past the end.
  subs.SetSelectIndex(subs.SelectIndex());
  EXPECT_EQ(subs.GetCurrentSubNode(), entries[0]);
}

TEST_F(EditorWidgetTest, TheGenderListReportsOnlyAChange) {
  auto& list = Show(R"({"components": {"Grid": {}, "RecyclingList": {},
      "PinchSexGroup": {"item": "Assets/Game/Package/UI/Cells/GenderCell.object.json"}}})")
                   .Require<PinchSexGroup>();
  std::vector<UserGender> reported;
  list.m_SexItemClickAction = [&](UserGender gender) { reported.push_back(gender); };
  Step();
  // Index 0 is the current gender and reports nothing. Index 1 reports Male once, and its second
  // tap is no change. After ResetGender the same tap is a change again, which gives the second
  // Male.
  for (const int index : {0, 1, 1}) TapCell("GenderCell", index);
  list.ResetGender();
  TapCell("GenderCell", 1);
  EXPECT_THAT(reported, testing::ElementsAre(UserGender::Male, UserGender::Male));
}

TEST_F(EditorWidgetTest, TheHistoryTogglesAnEntryAndKeepsItsListAfterAFailedFetch) {
  auto& list =
      Show(
          R"({"children": [{"name": "Empty", "components": {"Text": {}}}, {"name": "List", "components": {
      "Grid": {}, "RecyclingList": {}, "PinchHistoryScrollList": {"mHistoryPanel": ".", "mEmptyLabel": "Empty",
      "item": "Assets/Game/Package/UI/Cells/HistoryCell.object.json"}}}]})")
          .Children()[1]
          ->Require<PinchHistoryScrollList>();
  std::string log;
  list.clickAction = [&](const auto& entry) {
    log += fmt::format("{}{} ", entry->index, entry->isSelected ? "+" : "-");
  };
  // Answers the one request that is waiting. The list asks for the first time by itself; later
  // replies need a refreshDataIfNeeded call before them.
  const auto reply = [&](std::string json) {
    Step();
    ASSERT_EQ(host.requests.size(), 1u);
    const auto request = std::exchange(host.requests, {}).front();
    request.callback(200, request.trans, std::move(json));
    Step(20);
    // Right after a reply the data is fresh, so this call must send nothing. If it did, the next
    // reply would find two requests and stop at its size check. Only then is the list marked as
    // out of date.
    list.refreshDataIfNeeded();
    list.setNeedsRefreshData();
  };
  reply(R"({"status": 200, "data": []})");
  EXPECT_TRUE(Widget("Empty"));
  list.refreshDataIfNeeded();
  reply(R"({"status": 200, "data": [{}, {}]})");
  EXPECT_FALSE(Widget("Empty"));
  for (const int index : {1, 0, 0}) TapCell("HistoryCell", index);
  // Choosing entry 0 after entry 1 reports only the entry that was tapped, with no "1-" for the
  // one that loses its place. A second tap on entry 0 turns it off.
  EXPECT_EQ(log, "1+ 0+ 0- ");
  list.refreshDataIfNeeded();
  // The transport succeeds with 200 and the failure is only in the body's status. The user gets a
  // message, and the cells of the last good reply stay.
  reply(R"({"status": 500})");
  EXPECT_EQ(TextOf("Message"), GameEntry::Localized("Service_Error"));
  EXPECT_TRUE(Widget("HistoryCell"));
}

TEST_F(EditorWidgetTest, ThePickerShowsAColourSilentlyAndReportsWhatTheUserSlides) {
  auto& picker = Show(R"({"template": "Assets/Game/Package/UI/Kit/ColorPicker.object.json"})")
                     .Require<ColorCustomGroup>();
  std::vector<std::string> reported;
  picker.m_ColorChangeAction = [&](const std::string& color) { reported.push_back(color); };
  // Given colours must show without a report. Greys keep their value, but the half-pale 80FF80
  // comes out as full 00FF00, because the picker doesn't keep partial saturation. An empty string
  // shows as white.
  for (const auto& [given, shown] :
       std::vector<std::pair<std::string, std::string>>{{"808080", "808080"},
                                                        {"0080ff", "0080FF"},
                                                        {"C000A0", "C000A0"},
                                                        {"80FF80", "00FF00"},
                                                        {"", "FFFFFF"}}) {
    picker.setCurColor(given);
    EXPECT_EQ(TextOf("Digits"), shown);
  }
  // A tap meets a slider in its middle. Half of the hue circle is 180 degrees, which is cyan,
  // 00FFFF; half brightness then turns 255 into 128, or hex 80, giving 008080.
  Tap("HueSlider");
  Tap("BrightnessSlider");
  EXPECT_THAT(reported, testing::ElementsAre("00FFFF", "008080"));
}

TEST_F(EditorWidgetTest, TheColourListReportsItsChoiceAndEmptiesItsRecordOnClosing) {
  auto data = std::make_shared<PinchColorPanelFormData>();
  data->m_SubNodes = {{"AA0000", {}}, {"00BB00", {}}};
  std::string log;
  data->m_ColorItemClickAction = [&](const auto& color, int index) {
    log += fmt::format("{}:{} ", color.value_or("none"), index);
  };
  Open<PinchColorPanelForm>(UIFormId::PinchColorPanelForm, data);
  TapCell("ColorListCell", 1);
  // Resetting reports no colour and the index -1.
  Tap("Reset");
  // The corner lies outside the list, and a tap there closes the form. The test shares the data
  // with the form, so it can see afterwards that the record was emptied.
  Tap(Vec2(5, 5));
  EXPECT_EQ(log, "00BB00:1 none:-1 ");
  EXPECT_TRUE(data->m_SubNodes.empty());
}

}  // namespace
}  // namespace corvane
