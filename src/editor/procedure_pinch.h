#pragma once

#include <memory>
#include <optional>

#include "avatar/scene_context.h"
#include "editor/outfit_uploader.h"
#include "editor/pinch_cashier.h"
#include "editor/pinch_game.h"
#include "editor/pinch_select_model.h"
#include "editor/pinch_shop_present.h"
#include "shell/link/procedure_base.h"

namespace corvane {

class LoadResBaseForm;
class PinchPanelForm;

/// The avatar editor, and the hub through which its forms reach everything else. The scene
/// controller and the presenters are made anew for each visit; what talks to the back-end lasts for
/// the run.
class ProcedurePinch final : public ProcedureBase, public EditorContext {
 public:
  void OnEnter() override;
  void OnUpdate(float seconds, float unscaledSeconds) override;
  void OnLeave(bool shuttingDown) override;
  void OpenUIFormSuccess(const FormOpened& event) override;

  PinchSource EntrySource() const override { return pinchSourceData->source; }
  ShopPanelResponse* Catalogue() const override;
  void MarkDecChangeFinished() override;

  // From the first enter on. Every gender but `Male` means the female presenter and model.

  PinchShopPresent& PresentOf(UserGender gender) const;
  /// Of the signed-in user's gender, and of the other.
  PinchShopPresent& GetPresent() const;
  PinchShopPresent& GetOtherPresent() const;
  PinchSelectModel& GetModel();
  PinchCashier& Cashier() { return cashier_; }
  OutfitUploader& Uploader() { return uploader_; }

  /// Null outside a visit.
  PinchGame* GetPinchGame() const { return _pinchGame.get(); }
  /// Null until it has opened.
  PinchPanelForm* GetPinchPanelForm() const { return _pinchForm.Get(); }

  // Passed on to the scene controller when there is one.

  std::optional<Bytes> CaptureImageForCamera();
  void ChangeCameraGender(UserGender gender);
  void ChangeBackGround(std::shared_ptr<Texture> texture);
  void MoveCameraToType(Constant::NodeType nodeType);
  void RunAnimation(int /*actionId*/) {}

  /// Ends the visit and hides its entities; a second call does nothing.
  void CloseGame();

  std::shared_ptr<ProcedurePinchData> pinchSourceData;  ///< Never null from the first enter on.
  Ref<LoadResBaseForm> loadResBaseForm;
  bool IsFromLogin = false;

 private:
  std::shared_ptr<ProcedurePinchData> ReadEntryRecord() const;
  std::unique_ptr<PinchShopPresent> MakePresent(PinchSelectModel& model);

  Scope visit_;
  PinchCashier cashier_{visit_};
  OutfitUploader uploader_{visit_};
  PinchSelectModel _maleSelectModel{UserGender::Male};
  PinchSelectModel _famaleSelectModel{UserGender::Famale};
  std::unique_ptr<PinchShopPresent> _maleShopPresent;
  std::unique_ptr<PinchShopPresent> _famaleShopPresent;
  std::unique_ptr<PinchGame> _pinchGame;
  Ref<PinchPanelForm> _pinchForm;
  std::optional<int> _pinchFormID;
  std::optional<int> preloadFormId_;
};

}  // namespace corvane
