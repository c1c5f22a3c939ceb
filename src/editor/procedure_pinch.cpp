/*
 * Runs one visit to the avatar editor, from entering the scene to leaving it. Entering builds the
 * scene controller and a presenter for each of the two models, then opens the preload form and the
 * panel. The panel's opening comes back through `OpenUIFormSuccess`, and only then is the shop
 * data of the user's gender loaded. `CloseGame` ends the visit but leaves the models and
 * presenters in place; the next enter replaces the presenters.
 */
#include "editor/procedure_pinch.h"

#include "data/dynamic_res_mgr_component.h"
#include "data/preload_res.h"
#include "editor/pinch_panel_form.h"
#include "shell/core/user_account.h"
#include "ui/load_res_base_form.h"
#include "ui/meta_common_ui.h"
#include "ui/ui_extension.h"

namespace corvane {
namespace {

std::vector<ResStruct> PreloadList() {
  using namespace Constant::PreLoadRes;
  std::vector<ResStruct> records;
  // The lists are joined in this order and nothing is filtered, so an asset named in two of them
  // is there twice.
  for (const auto& list : {CommonFemaleCharacterRes(), CommonRes(), CommonMaleCharacterRes()}) {
    records.insert(records.end(), list.begin(), list.end());
  }
  return records;
}

bool UserIsMale() { return SignedInUser().gender() == UserGender::Male; }

}  // namespace

void ProcedurePinch::OnEnter() {
  ProcedureBase::OnEnter();
  // `EntrySource` dereferences this record unchecked, so it is set before the controller, which
  // gets this object as its context, is made.
  pinchSourceData = ReadEntryRecord();
  cashier_.ForgetReceipts();
  // Comes before the presenters, because `MakePresent` binds their signals to `_pinchGame`.
  _pinchGame = std::make_unique<PinchGame>(*this);
  _maleShopPresent = MakePresent(_maleSelectModel);
  _famaleShopPresent = MakePresent(_famaleSelectModel);
  // Both presenters exist by now, so `GetPresent`, which dereferences them unchecked, works for
  // whatever runs from here on.
  _pinchGame->Inititalize();
  _pinchGame->OnEnter();
  const auto scene = GetSceneData();
  IsFromLogin = scene && scene->PreviousSceneID == Constant::Scenes::LoginScene;
  preloadFormId_ = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::LoadResForm,
                                           std::make_shared<LoadResBaseFormData>(PreloadList()));
  _pinchFormID = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::PinchPanelId, this);
}

std::shared_ptr<ProcedurePinchData> ProcedurePinch::ReadEntryRecord() const {
  if (auto record = GetSceneData<ProcedurePinchData>()) return record;
  auto plain =
      std::make_shared<ProcedurePinchData>(Constant::Scenes::PinchScene, ProcedureId::Pinch);
  plain->source = PinchSource::MySpace;
  return plain;
}

std::unique_ptr<PinchShopPresent> ProcedurePinch::MakePresent(PinchSelectModel& model) {
  auto presenter = std::make_unique<PinchShopPresent>(model, uploader_);
  presenter->OnUploaded.Add([](bool, std::string_view) { MetaCommon::hideToast(); });
  // The presenters outlast the controller that `CloseGame` drops, so these handlers are tied to
  // the controller's life and not to the presenter's.
  presenter->OnItemSelect.Add(_pinchGame->WhileAlive(&PinchGame::OnItemSelect));
  presenter->FirstLoadList.Add(_pinchGame->WhileAlive(&PinchGame::LoadDecFinished));
  return presenter;
}

void ProcedurePinch::OnUpdate(float, float) {
  if (_pinchGame) _pinchGame->Update();
}

void ProcedurePinch::OnLeave(bool shuttingDown) {
  ProcedureBase::OnLeave(shuttingDown);
  CloseGame();
  // Without a fade, which could last into the next visit.
  for (const std::optional<int> id : {_pinchFormID, preloadFormId_}) {
    if (id) GameEntry::UI().Close(*id);
  }
  GameEntry::DynamicResMgr().ReleaseAll();
}

void ProcedurePinch::OpenUIFormSuccess(const FormOpened& event) {
  if (auto* panel = dynamic_cast<PinchPanelForm*>(&event.form)) {
    _pinchForm = panel;
    // Only the model of the signed-in user's gender is loaded here.
    GetModel().LoadPanelData();
  } else if (auto* preload = dynamic_cast<LoadResBaseForm*>(&event.form)) {
    loadResBaseForm = preload;
  }
}

void ProcedurePinch::CloseGame() {
  // `OnLeave` comes here even when the game has been closed before.
  if (!_pinchGame) return;
  visit_.Renew();
  MetaCommon::hideToast();
  _maleSelectModel.ForgetRequests();
  _famaleSelectModel.ForgetRequests();
  if (_pinchForm) std::exchange(_pinchForm, nullptr)->ClosePaymentForms();
  // The member is null before `ShotDown` runs, so a nested `CloseGame` stops at its first line.
  // The controller is destroyed when this statement ends.
  std::exchange(_pinchGame, nullptr)->ShotDown();
}

ShopPanelResponse* ProcedurePinch::Catalogue() const {
  return _pinchForm ? _pinchForm->GetShopPanelResponse() : nullptr;
}

void ProcedurePinch::MarkDecChangeFinished() {
  if (_pinchForm) _pinchForm->isDecChangeFinish = true;
}

PinchShopPresent& ProcedurePinch::PresentOf(UserGender gender) const {
  return gender == UserGender::Male ? *_maleShopPresent : *_famaleShopPresent;
}

PinchShopPresent& ProcedurePinch::GetPresent() const { return PresentOf(SignedInUser().gender()); }

PinchShopPresent& ProcedurePinch::GetOtherPresent() const {
  // Mirrors `PresentOf` for every gender: what is not `Male` gets the female presenter there and
  // the male one here.
  return UserIsMale() ? *_famaleShopPresent : *_maleShopPresent;
}

PinchSelectModel& ProcedurePinch::GetModel() {
  return UserIsMale() ? _maleSelectModel : _famaleSelectModel;
}

std::optional<Bytes> ProcedurePinch::CaptureImageForCamera() {
  return _pinchGame ? _pinchGame->CaptureImageForCamera() : std::nullopt;
}

void ProcedurePinch::ChangeCameraGender(UserGender gender) {
  if (_pinchGame) _pinchGame->MoveCameraByGender(gender);
}

void ProcedurePinch::ChangeBackGround(std::shared_ptr<Texture> texture) {
  if (_pinchGame) _pinchGame->ChangeBackGround(std::move(texture));
}

void ProcedurePinch::MoveCameraToType(Constant::NodeType nodeType) {
  if (_pinchGame) _pinchGame->MoveCameraToType(nodeType);
}

}  // namespace corvane
