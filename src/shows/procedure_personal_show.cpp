/*
 * Opens the personal show form for a visited user or for the signed-in one, and owns the buff
 * badge that the form shows and hides. The form and the badge are requested together and arrive on
 * their own, so both references are null at first and are cleared on leaving.
 */
#include "shows/procedure_personal_show.h"

#include <memory>

#include "avatar/character_buff.h"
#include "avatar/entity_extension.h"
#include "shell/core/user_account.h"
#include "shows/personal_show_form.h"
#include "ui/ui_extension.h"

namespace corvane {
namespace {

constexpr float kBadgeScale = 0.2f;
constexpr Vec3 kBadgePosition{-0.4f, 1.5f, 0};

// Without visit data the space is the signed-in user's own. A visited user without a country code
// gets an empty one.
std::shared_ptr<PersonalShowFormData> SpaceOf(const ChangePersonalShowData* visit) {
  const auto data = std::make_shared<PersonalShowFormData>();
  const CurrentUser& user = SignedInUser();
  data->uid = visit ? visit->userID : user.uid();
  data->gender = visit ? visit->gender : user.gender();
  data->countryCode = visit ? visit->countryCode.value_or("") : user.countryCode;
  return data;
}

}  // namespace

int ProcedurePersonalShow::BuffTime() const {
  // Also 0 while the form is open but its outfit reply has not come.
  return personalShowForm ? personalShowForm->GetBuffTime() : 0;
}

void ProcedurePersonalShow::OnEnter() {
  ProcedureBase::OnEnter();
  _personalShowFormID = UIExtension::ShowUIForm(
      GameEntry::UI(), UIFormId::PersonalShowForm,
      SpaceOf(GetSceneData<ChangePersonalShowData>().get()), AssetUtility::SubDir::PersonalShow);
  Listen(&ProcedurePersonalShow::OnShowEntitySuccess);
  // The id is kept so that OnLeave can hide the badge by it.
  buffId_ = EntityExtension::ShowProp<CharacterBuff, CharacterBuffData>(CharacterBuff::kTypeId);
}

void ProcedurePersonalShow::OnLeave(bool shuttingDown) {
  ProcedureBase::OnLeave(shuttingDown);
  GameEntry::Entity().Hide(buffId_);
  _characterBuff = nullptr;
  personalShowForm = nullptr;
  DismissForm(_personalShowFormID);
}

void ProcedurePersonalShow::OpenUIFormSuccess(const FormOpened& event) {
  if (auto* form = dynamic_cast<PersonalShowForm*>(&event.form)) personalShowForm = form;
}

void ProcedurePersonalShow::OnShowEntitySuccess(const EntityShown& event) {
  auto* badge = dynamic_cast<CharacterBuff*>(&event.entity);
  // The camera and the avatars that the form requests are reported here too and are passed over.
  if (!badge) return;
  _characterBuff = badge;
  badge->Object().SetLocalScale(Vec3(kBadgeScale));
  badge->Object().SetLocalPosition(kBadgePosition);
}

}  // namespace corvane
