/*
 * Opens one gift form on entering, filled from the scene data, and dismisses it on leaving.
 */
#include "shows/procedure_live_gift.h"

#include <memory>

#include "engine/core/services.h"
#include "engine/scene/input.h"
#include "shell/link/native_handle_component.h"
#include "shows/live_gift_form.h"

namespace corvane {

void ProcedureLiveGift::OnEnter() {
  ProcedureBase::OnEnter();
  Service<Input>().multiTouchEnabled = false;
  GameEntry::NativeHandle().SceneDidLoaded(InSceneType::IMT_LiveGift);

  const auto gift = std::make_shared<LiveGiftFormData>();
  // Without scene data the gift is opened with its default values, and a missing giver or anchor
  // becomes a default UserInfo.
  if (const auto data = GetSceneData<ProcedureLiveGiftData>()) {
    gift->actionId = data->actionId;
    gift->giver = data->giver.value_or(UserInfo());
    gift->anchor = data->anchor.value_or(UserInfo());
  }
  // The id is known before liveGiftForm is set, so OnLeave can also dismiss a form that is still
  // loading.
  _liveGiftFormId = LiveGiftForm::Open(gift);
}

void ProcedureLiveGift::OnLeave(bool shuttingDown) {
  ProcedureBase::OnLeave(shuttingDown);
  // The input service outlives this procedure, so multi-touch is turned on again for those that
  // follow.
  Service<Input>().multiTouchEnabled = true;
  DismissForm(_liveGiftFormId);
}

void ProcedureLiveGift::OpenUIFormSuccess(const FormOpened& event) {
  if (auto* form = dynamic_cast<LiveGiftForm*>(&event.form)) liveGiftForm = form;
}

void ProcedureLiveGift::OpenUIFormFail(const FormOpenFailed& event) {
  LiveGiftForm::OnOpenFailed(event);
}

}  // namespace corvane
