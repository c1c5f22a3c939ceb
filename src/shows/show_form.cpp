/*
 * Ties the life of a form's entities and event subscriptions to the form, so that one shut-down
 * ends them all. An id is recorded before its entity is requested, which lets the shut-down also
 * reach entities that are still loading.
 */
#include "shows/show_form.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "avatar/entity_extension.h"
#include "avatar/main_camera.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

constexpr int kShowCameraTypeId = 2;

}  // namespace

void ShowForm::ShutDown() {
  subscriptions_.clear();
  visit_.Renew();
  // The list is emptied before the first hide, so a second shut-down, as when `DismissForm` is
  // followed by `OnClose`, finds no ids left.
  for (const int entityId : std::exchange(entityIds_, {})) GameEntry::Entity().Hide(entityId);
}

void ShowForm::OnClose(bool shuttingDown, const UserData& userData) {
  UGuiForm::OnClose(shuttingDown, userData);
  ShutDown();
}

int ShowForm::NewEntityId() { return entityIds_.emplace_back(EntityExtension::GenerateEntityId()); }

bool ShowForm::Owns(int entityId) const { return std::ranges::count(entityIds_, entityId) > 0; }

void ShowForm::ShowCamera() {
  EntityExtension::ShowEntity(EntityLogicOf<MainCamera>(),
                              std::make_shared<MianCameraData>(NewEntityId(), kShowCameraTypeId));
}

void DismissForm(std::optional<int> serialId) {
  if (!serialId) return;
  FormManager& ui = GameEntry::UI();
  // A form that is still loading cannot be found yet, so it is closed by its id alone.
  if (ui.IsLoading(*serialId)) return ui.Close(*serialId);
  if (auto* form = dynamic_cast<ShowForm*>(ui.Find(*serialId))) form->ShutDown();
  MetaCommon::safeCloseFormByID(serialId);
}

}  // namespace corvane
