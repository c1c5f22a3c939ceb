#include "shell/flow/developer_entry.h"

#include "data/constant.h"
#include "engine/scene/fields.h"
#include "shell/core/user_account.h"
#include "shell/link/native_handle_component.h"
#include "ui/meta_common_ui.h"
#include "ui/ui_extension.h"

namespace corvane {
namespace {

constexpr const char* kTestVid = "room-7";

void PretendToBeHost(const HostMessage& message) {
  NativeHandleComponent::OnReceiveMessageFromNative(0, "debug trans", message.ToJson());
}

std::string OwnGender() { return std::to_string(static_cast<int>(SignedInUser().gender())); }

}  // namespace

void ProcedureMain::OnEnter() {
  ProcedureBase::OnEnter();
  debufFrom = UIExtension::ShowUIForm(GameEntry::UI(), UIFormId::EditorDebugForm);
}

void ProcedureMain::OnLeave(bool shuttingDown) {
  ProcedureBase::OnLeave(shuttingDown);
  MetaCommon::safeCloseFormByID(debufFrom);
}

void EditorDebugForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Add("myUidIntpuField", myUidIntpuField);
  fields.Add("otherUidIntpuField", otherUidIntpuField);
  fields.Add("giftIdIntpuField", giftIdIntpuField);
  fields.AddHandler("OnEnterMyPage", &EditorDebugForm::OnEnterMyPage);
  fields.AddHandler("OnEnterNightClub", &EditorDebugForm::OnEnterNightClub);
  fields.AddHandler("OnEnterOtherPage", &EditorDebugForm::OnEnterOtherPage);
  fields.AddHandler("OnEnterLivePage", &EditorDebugForm::OnEnterLivePage);
  fields.AddHandler("OnEnterGiftPage", &EditorDebugForm::OnEnterGiftPage);
}

void EditorDebugForm::OnInit(const UserData& userData) {
  UGuiForm::OnInit(userData);
  const std::string& uid = SignedInUser().uid();
  if (uid.empty()) return;
  myUidIntpuField->SetText(uid);
  PretendToBeHost({{"coin", "1000000000"},
                   {"uid", uid},
                   {"countryCode", "SA"},
                   {"messageType", "1"},
                   {"gender", OwnGender()}});
}

void EditorDebugForm::OnEnterMyPage() { EnterEditor(PinchSource::MySpace, std::nullopt); }

void EditorDebugForm::OnEnterNightClub() { EnterEditor(PinchSource::NightClub, kTestVid); }

void EditorDebugForm::EnterEditor(PinchSource source, std::optional<std::string> vid) {
  if (myUidIntpuField->Text().empty()) return;
  const auto change =
      std::make_shared<ProcedurePinchData>(Constant::Scenes::PinchScene, ProcedureId::Pinch);
  change->source = source;
  change->vid = std::move(vid);
  // On a fresh install nothing has told the gender yet, and the change would wait for ever.
  if (SignedInUser().gender() == UserGender::Unkonw) GameEntry::NativeHandle().RefreshUserInfo();
  ProcedureBase::Current().ChangeToScene(change);
  Close();
}

void EditorDebugForm::OnEnterOtherPage() {
  const std::string uid = otherUidIntpuField->Text();
  if (uid.empty()) return;
  SendAndClose({{"source", "1"},
                {"uid", uid},
                {"scene", "2"},
                {"messageType", "3"},
                {"gender", OwnGender()}});
}

void EditorDebugForm::OnEnterLivePage() { SendAndClose({{"messageType", "3"}, {"scene", "3"}}); }

void EditorDebugForm::OnEnterGiftPage() {
  SendAndClose({{"actionId", giftIdIntpuField->Text()},
                {"giverUid", otherUidIntpuField->Text()},
                {"giverGender", "2"},
                {"scene", "4"},
                {"anchorUid", SignedInUser().uid()},
                {"messageType", "3"},
                {"anchorGender", OwnGender()}});
}

void EditorDebugForm::SendAndClose(const HostMessage& message) {
  PretendToBeHost(message);
  Close();
}

}  // namespace corvane
