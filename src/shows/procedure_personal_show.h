#pragma once

#include <optional>

#include "avatar/scene_context.h"
#include "shell/link/procedure_base.h"

namespace corvane {

class CharacterBuff;
class PersonalShowForm;

/// A user's space: that of its `ChangePersonalShowData`, or without one the signed-in user's own.
class ProcedurePersonalShow final : public ProcedureBase, public PersonalShowContext {
 public:
  /// Null until they are shown.
  CharacterBuff* GetCharacterBuff() const { return _characterBuff.Get(); }
  PersonalShowForm* GetPersonalShow() const { return personalShowForm.Get(); }

  int BuffTime() const override;

  void OnEnter() override;
  void OnLeave(bool shuttingDown) override;
  void OpenUIFormSuccess(const FormOpened& event) override;

 private:
  void OnShowEntitySuccess(const EntityShown& event);

  std::optional<int> _personalShowFormID;
  Ref<CharacterBuff> _characterBuff;
  Ref<PersonalShowForm> personalShowForm;
  int buffId_ = 0;
};

}  // namespace corvane
