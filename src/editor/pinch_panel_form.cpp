// The panel's opening and closing, the arrival of its catalogue, and its reports.

#include "editor/pinch_panel_form.h"

#include "data/area.h"
#include "data/base_human.h"
#include "data/rows.h"
#include "data/tables.h"
#include "editor/outfit_lists.h"
#include "editor/procedure_pinch.h"
#include "editor/widgets/color_custom_group.h"
#include "editor/widgets/pinch_history_scroll_list.h"
#include "editor/widgets/pinch_item_group.h"
#include "editor/widgets/pinch_node_group.h"
#include "editor/widgets/pinch_sub_node_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/json.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "shell/core/user_account.h"
#include "shell/link/native_handle_component.h"
#include "ui/load_res_base_form.h"
#include "ui/rounded_rect.h"
#include "ui/select_image_button.h"
#include "ui/webp_player.h"

namespace corvane {

using Constant::NodeType;

// Ties the names used by the template to members and handlers. The names are strings, so the
// compiler does not notice when one no longer matches.
void PinchPanelForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Add("historyButton", historyButton);
  fields.Add("sexButton", sexButton);
  fields.Add("dressupButton", dressupButton);
  fields.Add("pinchButton", pinchButton);
  fields.Add("pinchPanelGroup", pinchPanelGroup);
  fields.Add("sexPanelGroup", sexPanelGroup);
  fields.Add("historyPanelGroup", historyPanelGroup);
  fields.Add("historyScrollList", historyScrollList);
  fields.Add("saveButton", saveButton);
  fields.Add("bgImage", bgImage);
  fields.Add("mNightClubCoinGameObj", mNightClubCoinGameObj);
  fields.Add("mSpaceCoinGameObj", mSpaceCoinGameObj);
  fields.Add("nodeGroup", nodeGroup);
  fields.Add("itemGroup", itemGroup);
  fields.Add("mSubNodeGroup", mSubNodeGroup);
  fields.Add("mFuntionPanel", mFuntionPanel);
  fields.Add("m_ColorCustomGoldBuyGroup", m_ColorCustomGoldBuyGroup);
  fields.Add("m_ColorCustomGroup", m_ColorCustomGroup);
  fields.Add("m_GroupTransform", m_GroupTransform);
  fields.Add("m_ColorCustomGroup_", m_ColorCustomGroup_);
  fields.Add("m_clolorWebpPlayer", m_clolorWebpPlayer);
  fields.Add("m_ColorDiscButton", m_ColorDiscButton);
  fields.Add("m_ColorBottomLayout", m_ColorBottomLayout);
  fields.Add("m_ColorSaveLayout", m_ColorSaveLayout);
  fields.Add("m_ColorBuyGoldTV", m_ColorBuyGoldTV);
  fields.AddHandler("OnFunctionButtonClick", &PinchPanelForm::OnFunctionButtonClick);
  fields.AddHandler("ClickBack", &PinchPanelForm::ClickBack);
  fields.AddHandler("OnSaveClick", &PinchPanelForm::OnSaveClick);
  fields.AddHandler("OnColorButtonClick", &PinchPanelForm::OnColorButtonClick);
  fields.AddHandler("OnColorCloseButtonClick", &PinchPanelForm::OnColorCloseButtonClick);
  fields.AddHandler("OnColorSaveButtonClick", &PinchPanelForm::OnColorSaveButtonClick);
  fields.AddHandler("OnColorBuyCustomClick", &PinchPanelForm::OnColorBuyCustomClick);
}

void PinchPanelForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  _procedurePinch = userData.AsObject<ProcedurePinch>();
  // Everything below reaches the editor through this reference, so a wrong argument has to stop
  // the opening here.
  if (!_procedurePinch) Fail("the editor's panel opens with its procedure");
  uid_ = SignedInUser().uid();
  storedGender_ = _priviewGender = ownGender_ = SignedInUser().gender();
  wearsSaveUnderWay_ = _procedurePinch->Uploader().IsSaving();
  Object().layer = *FindLayer("CharacterTransform");
  // The widgets get their controller before a tab is opened or a catalogue fills them.
  nodeGroup->SetController(*this);
  mSubNodeGroup->SetController(*this);
  itemGroup->SetController(*this);
  getPinchAllColorInfoForWeb();
  getIsCustomColorFree();
  ShowEntrySource(Source());
  Subscribe();
  OnFunctionButtonClick(static_cast<int>(FunctionType::FT_Dressup));
  // Set only after the tab is open, because the opening goes through the handler for taps and the
  // user has not tapped anything yet.
  untouchedSinceSave_ = true;
  Reconcile();
}

void PinchPanelForm::Subscribe() {
  ProcedurePinch& editor = *_procedurePinch;
  // Takes member functions and lambdas alike, and keeps each subscription until `OnClose` clears
  // the list.
  const auto listen = [this](auto& signal, auto handler) {
    subscriptions_.push_back(signal.Subscribe(WhileAlive(handler)));
  };
  listen(editor.GetModel().OnPanelLoaded, &PinchPanelForm::LoadedData);
  // Both presenters are heard, since the other gender can be previewed and a save can make it the
  // user's own.
  for (PinchShopPresent* presenter : {&editor.GetPresent(), &editor.GetOtherPresent()}) {
    listen(presenter->selectStatusChanged, &PinchPanelForm::OnSelectStatusChanged);
    listen(presenter->FirstLoadList, [this](const PinchSelectList&, UserGender) { Reconcile(); });
  }
  listen(editor.Cashier().earlierPurchaseSettled, &PinchPanelForm::OnEarlierPurchaseSettled);
  listen(editor.Uploader().earlierSaveEnded, &PinchPanelForm::OnSaveEnded);
  listen(editor.Uploader().recordAnswered, &PinchPanelForm::Reconcile);
  subscriptions_.push_back(GameEntry::Event().Subscribe(this, &PinchPanelForm::OnPartFailed));
  ConfigSexPanelCallback();
  // This callback and the next sit in the widgets and not in `subscriptions_`, so clearing that
  // list does not remove them; the next opening replaces them.
  historyScrollList->clickAction = WhileAlive(&PinchPanelForm::OnHistorySelected);
  m_ColorCustomGroup_->m_ColorChangeAction = WhileAlive(&PinchPanelForm::curstomColorChange);
}

void PinchPanelForm::ShowEntrySource(PinchSource source) {
  const bool nightClub = source == PinchSource::NightClub;
  mNightClubCoinGameObj->SetActive(nightClub);
  mSpaceCoinGameObj->SetActive(!nightClub);
  if (!nightClub) bgImage->SetActive(false);
  UpdateFunctionPanelColor(source);
}

void PinchPanelForm::UpdateFunctionPanelColor(PinchSource source) {
  const bool nightClub = source == PinchSource::NightClub;
  auto& panel = mFuntionPanel->Require<RoundedRect>();
  panel.fillColor = nightClub ? kWhite.WithAlpha(0.01f) : kBlack.WithAlpha(0.8f);
  panel.borderColor = nightClub ? kWhite.WithAlpha(0.03f) : kBlack.WithAlpha(0.8f);
}

// Turns the catalogue into the panel's state in a fixed order: choose the outfit that counts as
// saved, correct the catalogue by it, store the catalogue, and then fill the tabs. The steps after
// the storing read `_panelData`, so they cannot move up.
void PinchPanelForm::LoadedData(const std::shared_ptr<ShopPanelResponse>& data) {
  if (const Ref<LoadResBaseForm> preload = _procedurePinch->loadResBaseForm) {
    preload->isCanClose = true;
    preload->CloseUIForm();
  }
  const CurrentUser& user = SignedInUser();
  // A save from an earlier visit that has ended meanwhile may be newer than the catalogue, and
  // the back-end may hold an older record than the save owed to the user.
  const std::string basic = data->basic ? data->basic->GetWearingData() : "";
  // `savedBackground_` starts at 0, so another value means that this panel already knows a saved
  // outfit. With 0 and nothing owed, the record that came with the catalogue is used.
  const bool cached = savedBackground_ != 0 || user.Owed();
  const auto stored = UserWearingData::FromJson(cached ? user.UserWearing : basic);
  const auto outfit = PinchModelBase::OrDefault(stored, user.gender(), false, user.countryCode);
  // With no readable record and none cached either, there is no stored gender to compare with. A
  // cached text that cannot be read leaves the gender as it was.
  if (!stored && user.UserWearing.empty()) storedGender_ = std::nullopt;
  if (Source() == PinchSource::NightClub) {
    // Removed from the reply itself and before it is stored, so later readers of `_panelData` do
    // not meet the background panel either.
    std::erase_if(data->panels,
                  [](const auto& panel) { return panel->pid == NodeType::BACKGROUND; });
  }
  ShowSavedBackground(*outfit, stored != nullptr);
  // A priced item that the outfit already wears counts as owned, whatever the catalogue says;
  // otherwise the user could be asked to pay for it. Items without a price keep their status.
  ForEachItem(*data, [&](DecorationItem& item) {
    if (item.HasPrice() && FindWorn(outfit->decList, item.nid))
      item.status = PanelItemStatus::Owned;
  });
  UpdateDefaultSelectedData(*outfit, *data);
  _panelData = data;
  // Needs `_panelData`, and follows the marking above so that purchases settled while the reply
  // was on its way are added to it.
  MarkPurchases();
  StartBuffCountdown();
  // The user may have gone on to the face tab while the catalogue was on its way.
  const bool face = _currentFunctionType == FunctionType::FT_Pinch;
  // Any tab but the face tab gets the dress-up nodes, also when the history or the gender tab is
  // open.
  nodeGroup->SetData(
      getPanelsByType(face ? FunctionType::FT_Pinch : FunctionType::FT_Dressup, data->panels));
  // Must follow `SetData`, because `EntryNodeIndex` searches the list that was just filled.
  SwitchNodeByIndex(EntryNodeIndex());
  UpdateSelecteStatus(*outfit);
}

void PinchPanelForm::ShowSavedBackground(const UserWearingData& outfit, bool isStored) {
  // In the night club a positive id from a stored outfit is accepted without a look at the table.
  // Elsewhere the table must have it. So an id of 31 that has no row is kept in the club, but
  // gives way to the base background of the user's area elsewhere.
  const bool known = Source() == PinchSource::NightClub
                         ? isStored && outfit.bgImageID > 0
                         : FindRow<DRCharacterDec>(outfit.bgImageID) != nullptr;
  const bool isMEArea = MetaCommon::isCounrtyInME(SignedInUser().countryCode);
  // The fallback is recorded as saved too, so an unknown id does not linger as the background to
  // compare with.
  shownBackground_ = savedBackground_ =
      known ? outfit.bgImageID
            : Constant::BaseHuman::GetBaseDecration(NodeType::BACKGROUND, UserGender::Common,
                                                    isMEArea, false);
  ChooseBackground(savedBackground_);
}

// Finds the node to open first from the first id in the entry's list. For "31,47" the text before
// the comma gives 31, its row gives a node type, and the node's position is looked up by that
// type's number written as text. Without a comma the whole text is parsed. Text that is no number
// becomes id 0, and a missing row or a node that is not in the list gives index 0.
int PinchPanelForm::EntryNodeIndex() const {
  const std::string ids = _procedurePinch->pinchSourceData->nid.value_or("");
  const auto* row = FindRow<DRCharacterDec>(TryParseInt(ids.substr(0, ids.find(','))).value_or(0));
  return row ? std::max(nodeGroup->ListBank().GetIndexByItem(
                            std::to_string(static_cast<int>(row->NodeType))),
                        0)
             : 0;
}

// For both genders, since a save can change the user's.
void PinchPanelForm::StartBuffCountdown() {
  // `_panelData` is not checked here, so the catalogue must be stored before this is called.
  ForEachItem(*_panelData, [](const DecorationItem& item) {
    if (ItemLabelExtra* buff = BuffOf(item)) buff->CheckBuffCountdown();
  });
}

void PinchPanelForm::StopBuffCountdown() {
  // The panel can close before its catalogue has come, and then no countdown has been started.
  if (!_panelData) return;
  ForEachItem(*_panelData, [](const DecorationItem& item) {
    if (ItemLabelExtra* buff = BuffOf(item)) buff->StopCountDown();
  });
}

void PinchPanelForm::ClickBack() {
  _procedurePinch->CloseGame();
  Close(true);
  ProcedureBase::Current().ShopBack();
}

void PinchPanelForm::OnClose(bool shuttingDown, const UserData& userData) {
  UGuiForm::OnClose(shuttingDown, userData);
  // Dropped before the avatar is restored, so that signals set off by the restoring do not come
  // back into a closing panel.
  subscriptions_.clear();
  backgroundLoad_.Renew();
  // The reference is null if the opening failed. When the procedure already has another panel, the
  // avatar is that panel's concern and is left alone.
  if (_procedurePinch && _procedurePinch->GetPinchPanelForm() == this) RecoverAvatarIfNeeded();
  itemGroup->OnGroupLeave();
  StopBuffCountdown();
}

void PinchPanelForm::OnDestroy() {
  if (m_clolorWebpPlayer) m_clolorWebpPlayer->Stopplay();
}

PinchShopPresent& PinchPanelForm::GetPresent() const { return _procedurePinch->GetPresent(); }

// Asks about the signed-in user's gender and not the previewed one, and looks it up on each call
// because a save can change it. Without a game the answer is no.
bool PinchPanelForm::IsOwnAvatarAssembled() const {
  const PinchGame* game = _procedurePinch->GetPinchGame();
  return game && game->GetFirstLoadFinished(SignedInUser().gender());
}

PinchSource PinchPanelForm::Source() const { return _procedurePinch->EntrySource(); }

CharacterBuff* PinchPanelForm::Badge() const {
  const PinchGame* game = _procedurePinch->GetPinchGame();
  return game ? game->GetCharacterBuff() : nullptr;
}

// Null both without a game and while the avatar has not been shown, so callers need a single
// check.
CharacterShop* PinchPanelForm::AvatarOf(UserGender gender) const {
  const PinchGame* game = _procedurePinch->GetPinchGame();
  return game ? game->GetCharacterShop(gender) : nullptr;
}

OutReportPosition PinchPanelForm::GetPosition() const {
  return Source() == PinchSource::NightClub ? OutReportPosition::ORP_Nightclub
                                            : OutReportPosition::ORP_Self;
}

// The detail is JSON only when the entry has a `vid`: "7" is sent as an object with that one
// member, while a missing or empty one sends an empty text.
void PinchPanelForm::ReportButton(OutReportBtn button) const {
  const std::string vid = _procedurePinch->pinchSourceData->vid.value_or("");
  GameEntry::NativeHandle().ReportToNative(GetPosition(), button,
                                           vid.empty() ? "" : WriteJson({{"vid", vid}}));
}

void PinchPanelForm::ReportEntry(OutReportBtn button, OutReportFuncPanel panel, int index) const {
  GameEntry::NativeHandle().ReportToNative(OutReportHierarchy::ORH_Hierarchy_3, GetPosition(),
                                           button, panel, index, "");
}

}  // namespace corvane
