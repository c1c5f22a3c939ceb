#pragma once

#include <optional>
#include <string>

#include "shell/link/procedure_base.h"
#include "ui/ugui_form.h"

namespace corvane {

/// The login scene, entered when the back-end rejects the user's token.
class ProcedureLogin : public ProcedureBase {
 public:
  void OnEnter() override;
  void OnLeave(bool shuttingDown) override;

 private:
  std::optional<int> _loginFormID;
};

/// The page that the user has asked to read, until the embedder takes it; a service.
struct WantedWebPage {
  std::string url;
};

/// Holds the panels of an `InputManager`.
class LoginForm : public UGuiForm {
 public:
  void OnTermsClick();
  void OnPrivacyClick();

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
};

/// The login's components and its procedure.
void RegisterLoginTypes();

}  // namespace corvane
