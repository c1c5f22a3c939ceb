#include <memory>
#include <utility>

#include "data/constant.h"
#include "engine/core/guarded.h"
#include "shell/core/game_entry.h"
#include "shell/core/meta_log.h"
#include "shell/core/user_account.h"
#include "shell/link/native_handle_component.h"
#include "shell/link/procedure_base.h"
#include "shell/link/web_service.h"

namespace corvane {
namespace {

using namespace Constant::Scenes;
using SceneData = std::shared_ptr<BaseChangeSceneData>;

UserGender GenderOf(const HostMessage& command, std::string_view key) {
  return command.Int(key) == 1 ? UserGender::Male : UserGender::Famale;
}

SceneData PinchData(const HostMessage& command) {
  const auto data = std::make_shared<ProcedurePinchData>(PinchScene, ProcedureId::Pinch);
  const std::optional<int> source = command.FindInt("source");
  data->source = source ? static_cast<PinchSource>(*source) : PinchSource::MySpace;
  data->vid = command.FindText("vid");
  data->nid = command.FindText("nid");
  return data;
}

SceneData PersonalShowData(const HostMessage& command) {
  const auto data =
      std::make_shared<ChangePersonalShowData>(PersonalShow, ProcedureId::PersonalShow);
  data->userID = command.FindText("uid").value_or(SignedInUser().uid());
  if (command.Find("gender")) data->gender = GenderOf(command, "gender");
  data->countryCode = command.FindText("countryCode");
  return data;
}

SceneData LiveGiftData(const HostMessage& command) {
  const auto data = std::make_shared<ProcedureLiveGiftData>(LiveGift, ProcedureId::LiveGift);
  for (const char* key : {"giverUid", "giverGender", "anchorUid", "anchorGender"}) {
    if (!command.Find(key)) return data;
  }
  data->giver = UserInfo{command.Text("giverUid"), GenderOf(command, "giverGender")};
  data->anchor = UserInfo{command.Text("anchorUid"), GenderOf(command, "anchorGender")};
  data->actionId = command.Int("actionId");
  return data;
}

SceneData WithLiveTransition(SceneData data) {
  data->TransitionType = TransitionType::TranstionLiveType;
  return data;
}

/// Throws when the command names no scene, or a key that the scene needs is unreadable.
SceneData CommandedScene(const HostMessage& command) {
  const int scene = command.Int("scene");
  switch (static_cast<InSceneType>(scene)) {
    case InSceneType::IST_Pinch:
      return PinchData(command);
    case InSceneType::IMT_PersonalShow:
      return PersonalShowData(command);
    case InSceneType::IMT_LiveBrardcast:
      return WithLiveTransition(
          std::make_shared<BaseChangeSceneData>(LiveBroadcast, ProcedureId::LiveBroadcast));
    case InSceneType::IMT_LiveGift:
      return WithLiveTransition(LiveGiftData(command));
    default:
      Fail("Host message: there is no \"scene\" {}", scene);
  }
}

/// The scenes that show the signed-in user as such; a gift shows its giver and anchor by uid.
bool ShowsSignedInUser(std::optional<ProcedureId> procedure) {
  return procedure == ProcedureId::Pinch || procedure == ProcedureId::PersonalShow ||
         procedure == ProcedureId::LiveBroadcast;
}

}  // namespace

void NativeHandleComponent::OnGameReady() {
  isGameReady_ = true;
  CheckMsgQueue();
  ResourceUpdateComplete();
}

void NativeHandleComponent::ChangeSceneComplete(bool /*result*/) {
  isLoadingScene_ = false;
  CheckMsgQueue();
}

void NativeHandleComponent::addMsgToList(HostMessage command) {
  pendingMsgDic_ = std::move(command);
  CheckMsgQueue();
}

void NativeHandleComponent::CheckMsgQueue() {
  if (!pendingMsgDic_ || !isGameReady_ || isUnloadingGame_ || isLoadingScene_) return;
  if (ProcedureBase::Current().IsChangingScene()) return;
  HostMessage command = *std::exchange(pendingMsgDic_, std::nullopt);
  MetaLog::Log("Handle Message " + command.ToJson());
  if (static_cast<InMessageType>(command.Int("messageType")) == InMessageType::IMT_QuitEngine) {
    OnLeaveEngine(command);
  } else {
    OnChangeScene(std::move(command));
  }
}

void NativeHandleComponent::OnLeaveEngine(const HostMessage& command) {
  if (GameEntry::Scene().LoadedScenes().empty()) return;
  isUnloadingGame_ = true;
  const auto complete = WhileAlive([this, trans = command.FindText(internalTransKey)] {
    GameEntry::Resource().UnloadUnusedAssets();
    MetaLog::Log("UnLoadAllLoadedScene complete");
    isUnloadingGame_ = false;
    Send(OutMessageType::OMT_UnloadComplete, {}, trans.value_or(""));
    CheckMsgQueue();
  });
  // The host waits for its answer, so it gets one also when another change of scene cuts in.
  ProcedureBase::Current().UnLoadAllLoadedScene(complete, complete);
  GameEntry::Entity().HideAll();
  GameEntry::UI().CloseAll();
}

void NativeHandleComponent::OnChangeScene(HostMessage command) {
  if (!command.Find("scene")) return;
  lastChangeScene_ = command;
  GameEntry::Entity().HideAll();
  isLoadingScene_ = true;
  RefreshUserInfo();
  ProcedureBase::Current().UnLoadAllLoadedScene(
      WhileAlive([this, command = std::move(command)] { ChangeToCommandedScene(command); }),
      WhileAlive([this] { ChangeSceneComplete(false); }));
}

void NativeHandleComponent::ChangeToCommandedScene(const HostMessage& command) {
  SceneData data;
  if (!RunGuarded("change-scene command", [&] { data = CommandedScene(command); })) {
    return ChangeSceneComplete(false);
  }
  data->changeComplete = WhileAlive(&NativeHandleComponent::ChangeSceneComplete);
  ProcedureBase::Current().ChangeToScene(data);
}

// Nothing that was asked for the user before may dress this one: a refresh under way is asked
// again, and a scene that shows the user is entered again as the host last asked for it.
void NativeHandleComponent::OnSignedInUserChanged() {
  const std::optional<ProcedureId> shown = ProcedureBase::CurrentOrComing();
  // The login itself says who signs in there, and with which gender.
  if (shown == ProcedureId::Login) return;
  const bool entered = GameEntry::Procedure().CurrentId() == shown;
  // A change of scene under way waits for the gender, so it goes on for the user now signed in.
  const bool entering = isLoadingScene_ || (!entered && shown != ProcedureId::Empty);
  CurrentUser& user = SignedInUser();
  if (entering || user.IsRefreshing()) {
    RefreshUserInfo();
  } else {
    user.EndRefresh(UserGender::Unkonw, "");  // Forgets the gender and the outfit of the former.
  }
  if (entering || !entered || !ShowsSignedInUser(shown)) return;
  // A command that waits already enters its scene for this user.
  if (lastChangeScene_ && !pendingMsgDic_) addMsgToList(*lastChangeScene_);
}

void NativeHandleComponent::RefreshUserInfo() {
  const auto onReply = [refresh = SignedInUser().BeginRefresh()](
                           const std::shared_ptr<WearingData>& record,
                           const std::optional<WebError>& /*error*/) {
    if (refresh.expired()) return;
    const WearingData& stored = record ? *record : WearingData();
    SignedInUser().EndRefreshWithStored(
        stored.GetGender(UserGender::Famale), stored.GetWearingData(),
        record ? std::optional<std::string>(record->RecordKey()) : std::nullopt);
  };
  const std::string& uid = SignedInUser().uid();
  MetaLog::Log(uid);
  // Scene changes wait for this reply; the relay answers also a request that the host could not
  // take.
  WebService::ShareInstence().FetchWearingProfile(uid, onReply);
}

}  // namespace corvane
