/*
 * Opens tips, dialogs and the loading toast, and closes forms by serial id even while they load.
 * The toast's id is shared state in a service: `showToast` hides the former toast before it stores
 * the new id, and `hideToast` takes the id out again.
 */
#include "ui/meta_common_ui.h"

#include <utility>

#include "engine/core/services.h"
#include "shell/core/game_entry.h"
#include "shell/core/loom.h"
#include "ui/loading_form.h"
#include "ui/tips_form.h"
#include "ui/ui_extension.h"

namespace corvane::MetaCommon {
namespace {

constexpr float kCloseRetrySeconds = 0.1f;

struct Toast {
  std::optional<int> _loadingFormID;
};

}  // namespace

void ShowTip(std::string content) {
  UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::TipsForm,
                          std::make_shared<TipsFormData>(std::move(content)));
}

std::optional<int> ShowDialog(std::shared_ptr<DialogFormData> formData) {
  return UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::DialogForm, std::move(formData));
}

void showToast(std::string content, bool hasIndicator, float duration) {
  hideToast();
  // Must be worked out before `content` is moved from below.
  const bool spinner = hasIndicator || content.empty();
  Service<Toast>()._loadingFormID = UIExtension::ShowUIForm(
      GameEntry::UI(), UIFormId::LoadingForm,
      std::make_shared<LoadingFormData>(std::move(content), spinner, false));
  // The timer belongs to no particular toast: with 3 seconds each, a toast shown at 0 and replaced
  // at 2 leaves a timer that hides the second one at 3.
  if (duration > 0) Loom::QueueOnMainThread(&hideToast, duration);
}

void hideToast() {
  // The id is cleared as it is read, so hiding twice passes no id the second time and does
  // nothing.
  safeCloseFormByID(std::exchange(Service<Toast>()._loadingFormID, std::nullopt));
}

bool safeCloseFormByID(std::optional<int> formID, bool ignoreFade) {
  if (!formID || !(GameEntry::UI().Find(*formID) || GameEntry::UI().IsLoading(*formID)))
    return false;
  loopForceCloseLoadingForm(*formID, ignoreFade);
  return true;
}

void loopForceCloseLoadingForm(int fromID, bool ignoreFade) {
  if (auto* form = dynamic_cast<UGuiForm*>(GameEntry::UI().Find(fromID))) {
    // Ends the loop, as does an id that is neither open nor loading; only a loading form is looked
    // for again.
    form->Close(ignoreFade);
  } else if (GameEntry::UI().IsLoading(fromID)) {
    Loom::QueueOnMainThread([=] { loopForceCloseLoadingForm(fromID, ignoreFade); },
                            kCloseRetrySeconds);
  }
}

}  // namespace corvane::MetaCommon
