#pragma once

#include <optional>

#include "engine/canvas/text_field.h"
#include "shell/link/host_message.h"
#include "shell/link/procedure_base.h"
#include "ui/ugui_form.h"

// A way to every scene without a host, for development.
namespace corvane {

/// Shows the developer form.
class ProcedureMain : public ProcedureBase {
 public:
  void OnEnter() override;
  void OnLeave(bool shuttingDown) override;

 private:
  std::optional<int> debufFrom;
};

/// Its buttons pretend to be the host, or change the scene themselves.
class EditorDebugForm : public UGuiForm {
 public:
  void OnEnterMyPage();
  void OnEnterNightClub();
  void OnEnterOtherPage();
  void OnEnterLivePage();
  void OnEnterGiftPage();

  void Describe(Fields& fields) override;
  void OnInit(const UserData& userData) override;

 private:
  void EnterEditor(PinchSource source, std::optional<std::string> vid);
  void SendAndClose(const HostMessage& message);

  Ref<TextField> myUidIntpuField;
  Ref<TextField> otherUidIntpuField;
  Ref<TextField> giftIdIntpuField;
};

/// Marks an object of a development set-up; it has no behaviour.
class EditorDebugHelper : public Component {};

}  // namespace corvane
