#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "data/colors.h"
#include "data/constant.h"
#include "data/outfit.h"
#include "editor/outfit_dues.h"
#include "editor/pinch_pay_data.h"
#include "editor/widgets/pinch_panel_base.h"
#include "engine/core/signal.h"
#include "shell/link/reports.h"
#include "shell/link/scene_change_data.h"

namespace corvane {

class Asset;
class CharacterBuff;
class CharacterShop;
class ColorCustomGroup;
class PinchHistoryScrollList;
class PinchItemGroup;
class PinchNodeGroup;
class PinchSexGroup;
class PinchShopPresent;
class PinchSubNodeGroup;
class ProcedurePinch;
class SelectImageButton;
class UiRect;
class UiText;
class WebpPlayer;
struct DRCharacterDec;
struct EntityShowFailed;

enum class FunctionType { FT_None = 0, FT_History, FT_Sex, FT_Dressup, FT_Pinch };

/// The editor's main panel; it opens with the `ProcedurePinch` as its argument.
///
/// The presenters own the outfits, and the panel owns only the choice of background. The marks in
/// the catalogue, the list to pay and the save button's caption are all derived from those two, in
/// `Reconcile` and `Dues`. Every save goes through `SaveShownOutfit`, and every purchase through
/// the procedure's cashier.
class PinchPanelForm final : public PinchPanelBase {
 public:
  using PanelList = std::vector<std::shared_ptr<PanelItem>>;

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool shuttingDown, const UserData& userData) override;
  void OnDestroy() override;

  // Template handlers.

  /// Opens the tab of that `FunctionType`, or closes it when it is the open one.
  void OnFunctionButtonClick(int type);
  void ClickBack();
  void OnSaveClick();
  void OnColorButtonClick();
  void OnColorCloseButtonClick();
  void OnColorSaveButtonClick();
  void OnColorBuyCustomClick();

  // For the widgets.

  void OnNodeClick(int nodeIndex) override;
  void OnSubNodeClick(int subNodeIndex) override;
  /// Puts the item on or takes it off.
  void OnItemDecClick(int itemID, const std::shared_ptr<DecorationItem>& item, int index) override;
  bool IsOwnAvatarAssembled() const override;
  /// Null until the catalogue has come.
  ShopPanelResponse* GetShopPanelResponse() const { return _panelData.get(); }
  /// The presenter of the signed-in user's gender.
  PinchShopPresent& GetPresent() const;

  // For the payment forms and the procedure.

  /// Shows the outfit without the entries that are unticked.
  void UpdatePaySelectItem(const PinchPaymentFormData& formData);
  /// Pays for `entries` of the record. After a success in this visit, the record's action and then
  /// the optional `then` run.
  void Payment(const std::shared_ptr<PinchPaymentFormData>& formData, const PinchPayList& entries,
               std::function<void()> then = {});
  void OnPaymentPanelClose();
  void ClosePaymentForms();

 private:
  // pinch_panel_form.cpp: opening and the catalogue
  void Subscribe();
  void ShowEntrySource(PinchSource source);
  void UpdateFunctionPanelColor(PinchSource source);
  void LoadedData(const std::shared_ptr<ShopPanelResponse>& data);
  void ShowSavedBackground(const UserWearingData& outfit, bool isStored);
  int EntryNodeIndex() const;
  void StartBuffCountdown();
  void StopBuffCountdown();
  PinchSource Source() const;
  CharacterBuff* Badge() const;
  CharacterShop* AvatarOf(UserGender gender) const;
  OutReportPosition GetPosition() const;
  void ReportButton(OutReportBtn button) const;
  void ReportEntry(OutReportBtn button, OutReportFuncPanel panel, int index) const;

  // pinch_panel_form_tabs.cpp
  void ChangePanel();
  SelectImageButton* ButtonOf(FunctionType type) const;
  bool IsOnCatalogueTab() const;
  OutReportBtn CatalogueTabButton() const;
  static PanelList getPanelsByType(FunctionType type, const PanelList& panels);
  void SwitchNodeByIndex(int nodeIndex);
  std::shared_ptr<PanelItem> CurrentNode() const;
  void ShowSubNodes();
  std::vector<std::shared_ptr<PanelSubItem>> CheckSubNodeByNode() const;
  Constant::SubNodeType CurrentSubNodeType() const;
  void UpdateItemsByNode();

  // pinch_panel_form_previews.cpp: gender, history and background
  void ConfigSexPanelCallback();
  void SetSexButtonStyle(UserGender gender);
  void onSexSelectedClick(UserGender gender);
  void OnSexSelected(UserGender gender);
  void ResetGenderList();
  void OnHistorySelected(const std::shared_ptr<WearingData>& entry);
  void EndHistoryPreview();
  void RecoverAvatarIfNeeded();
  void ChooseBackground(int id);
  void ChangeBackground(const std::string& assetName);
  void OnBackgroundFailed();
  void OnLoadResourceSuccess(const std::shared_ptr<Asset>& asset);
  void ShowBackground(const std::shared_ptr<Asset>& asset);

  // pinch_panel_form_selection.cpp
  void OnSelectStatusChanged(const std::shared_ptr<PinchSelectData>& data);
  void ToggleBackground(const DRCharacterDec& row);
  void OnPartFailed(const EntityShowFailed& event);
  void Reconcile();
  void MarkItems(const PinchShopPresent& presenter);
  void UpdateSelecteStatus(const UserWearingData& userWearing);
  static void UpdateDefaultSelectedData(const UserWearingData& wearingData,
                                        ShopPanelResponse& panelData);
  void UpdateBuffVisiable(const UserWearingData& wearingBean);
  std::string_view DerivedCaption() const;
  void SetSaveBtnText(std::string_view key);

  // pinch_panel_form_colors.cpp
  void getPinchAllColorInfoForWeb();
  void OnColorCards(const PanelColorData& reply);
  void getIsCustomColorFree();
  std::shared_ptr<PinchColorData> createPinchColorData(bool isCustom);
  void getCurItemColorData(Constant::NodeType faceType, Constant::SubNodeType subType);
  std::shared_ptr<ColorItem> DefaultColor() const;
  std::shared_ptr<DecorationItem> isHaveSelectData() const;
  bool isHaveSelect() const { return isHaveSelectData() != nullptr; }
  void refreshColorDiscButtonShowAndHide(bool isShow);
  void ChooseEntryOf(const PinchSelectData& worn);
  void TryColor(const std::string& color, Constant::ColorSource source);
  void OnColorEntryClick(const std::shared_ptr<PinchColorData>& entry, int index);
  void OnItemColorClick(const std::string& color, int index, Constant::ColorSource source);
  void curstomColorChange(const std::string& colorString);
  void GiveUpTrialColor();
  void OnCustomColorBought();
  void showAndHideCustomColorGroup(bool isShow);
  void ShowCustomColorPrice();
  /// What unlocking the custom colour costs; none until a reply has named a price.
  std::optional<int> CustomColorPrice() const;
  void showAndHideBottomLayout(bool isShowLayout, bool isHideSave);
  void ReportColor(OutReportHierarchy level, OutReportBtn button, int subIndex,
                   int colorIndex) const;

  // pinch_panel_form_payment.cpp
  OutfitDues Dues(const PinchShopPresent& presenter) const;
  void GetPaymentItems(DecorationList& value, ColorList& colorValue) const;
  void GetBuffNotOwnedItems(DecorationList& value) const;
  void TakeOffUnpaid(PinchShopPresent& presenter, const PinchPayList& except = {});
  void AskForPayment(const DecorationList& decs, const ColorList& colors);
  bool HasPaymentForm() const;
  void OnPayForDecorations(const PinchPayList& items);
  void OnEarlierPurchaseSettled();
  void MarkPurchases();

  // pinch_panel_form_save.cpp
  void OnDressupAndPinchSave();
  void OnSexSave();
  void OnHistorySave();
  int GetBackgroundImageID() const { return background_; }
  bool CanSave(UserGender gender) const;
  void SaveShownOutfit(FunctionType tab);
  Routine SaveOnceSettled(FunctionType tab, UserGender gender);
  void OnUpdateWearingData(const std::string& wearing);
  void CommitSave(FunctionType tab, PinchShopPresent& presenter);
  void FollowUserGender();
  void OnSaveEnded(const std::string& wearing);
  bool IsShownOutfitStored() const;

  // Template fields.
  Ref<SelectImageButton> historyButton;
  Ref<SelectImageButton> sexButton;
  Ref<SelectImageButton> dressupButton;
  Ref<SelectImageButton> pinchButton;
  Ref<SceneObject> pinchPanelGroup;
  Ref<SceneObject> sexPanelGroup;
  Ref<SceneObject> historyPanelGroup;
  Ref<PinchHistoryScrollList> historyScrollList;
  Ref<SceneObject> saveButton;
  Ref<SceneObject> bgImage;
  Ref<SceneObject> mNightClubCoinGameObj;
  Ref<SceneObject> mSpaceCoinGameObj;
  Ref<PinchNodeGroup> nodeGroup;
  Ref<PinchItemGroup> itemGroup;
  Ref<PinchSubNodeGroup> mSubNodeGroup;
  Ref<SceneObject> mFuntionPanel;
  Ref<SceneObject> m_ColorCustomGoldBuyGroup;
  Ref<SceneObject> m_ColorCustomGroup;
  Ref<UiRect> m_GroupTransform;
  Ref<ColorCustomGroup> m_ColorCustomGroup_;
  Ref<WebpPlayer> m_clolorWebpPlayer;
  Ref<SceneObject> m_ColorDiscButton;
  Ref<SceneObject> m_ColorBottomLayout;
  Ref<SceneObject> m_ColorSaveLayout;
  Ref<UiText> m_ColorBuyGoldTV;

  Ref<ProcedurePinch> _procedurePinch;
  std::vector<Subscription> subscriptions_;
  std::string uid_;  // Whose outfit and catalogue these are.

  FunctionType _currentFunctionType = FunctionType::FT_None;
  std::map<FunctionType, int> _fpSelNodeIdxDict;
  std::shared_ptr<PanelItem> panelItem;  // The current node's; null on an empty tab.

  UserGender ownGender_ = UserGender::Unkonw;  // The user's gender, as the panel has last seen it.
  UserGender _priviewGender = UserGender::Unkonw;
  std::shared_ptr<WearingData> _currentHistoryItem;

  int background_ = 0;       // The chosen one.
  int shownBackground_ = 0;  // The last one whose picture has come.
  int savedBackground_ = 0;
  Scope backgroundLoad_;

  ColorList pinchColorDatas;
  ColorList m_CurItemPinchColors;
  std::shared_ptr<PinchColorData> curSelectColor;
  std::string buyCurColor;
  bool isBuyCustomColor = false;
  // While the colour view is open: the entry that is being recoloured, as it was before.
  std::shared_ptr<PinchSelectData> beforeTrialColor_;

  std::optional<int> _pinchSmallPaymentFormId;
  std::optional<int> paymentFormId_;
  PinchSelectList allTicked_;  // The outfit and the background that a payment form was opened for.
  int allTickedBackground_ = 0;

  RoutineId waitingSave_{};
  std::optional<UserGender> storedGender_;  // Of the stored outfit; none when there is none.
  bool untouchedSinceSave_ = true;          // Neither a tab nor an item has been tapped since.
  bool wearsSaveUnderWay_ = false;  // The visit began with an earlier visit's save on its way.
  int tappedItem_ = 0;              // The last one on this tab.
};

}  // namespace corvane
