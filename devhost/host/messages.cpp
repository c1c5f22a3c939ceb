#include "host/messages.h"

namespace corvane::devhost {
namespace {

using std::to_string;

Json SceneMessage(const char* scene, const Json& keys = Json::object()) {
  Json message = {{"messageType", "3"}, {"scene", scene}};
  message.update(keys);
  return message;
}

Json GiftKeys(int actionId, const User& giver, const User& anchor) {
  return {{"actionId", to_string(actionId)},
          {"giverUid", giver.uid},
          {"giverGender", to_string(giver.sex)},
          {"anchorUid", anchor.uid},
          {"anchorGender", to_string(anchor.sex)}};
}

}  // namespace

Json UserMessage(const User& user, int language, const std::string& countryCode) {
  return {{"messageType", "1"},
          {"uid", user.uid},
          {"coin", to_string(user.coins)},
          {"lang", to_string(language)},
          {"countryCode", countryCode}};
}

Json CoinMessage(int coins) { return {{"messageType", "4"}, {"coin", to_string(coins)}}; }

Json PackageMessage(const std::string& path) {
  return {{"messageType", "7"}, {"status", "1"}, {"path", path}};
}

Json QuitMessage() { return {{"messageType", "2"}}; }

Json EditorMessage() { return SceneMessage("1", {{"source", "1"}}); }

Json NightClubMessage() { return SceneMessage("1", {{"source", "2"}, {"vid", "room-7"}}); }

Json ShowMessage(const User& owner) {
  return SceneMessage("2", {{"uid", owner.uid}, {"gender", to_string(owner.sex)}});
}

Json LiveMessage() { return SceneMessage("3"); }

Json StartLiveMessage() { return {{"messageType", "6"}}; }

Json FaceMessage(const Json& frame) { return {{"messageType", "5"}, {"BS", frame.dump()}}; }

Json GiftSceneMessage(int actionId, const User& giver, const User& anchor) {
  return SceneMessage("4", GiftKeys(actionId, giver, anchor));
}

Json GiftOverLiveMessage(int actionId, const User& giver, const User& anchor) {
  Json message = {{"messageType", "8"}, {"uiFormId", "7006"}};
  message.update(GiftKeys(actionId, giver, anchor));
  return message;
}

void AnswerStartUp(DevHost& host, const Sent& sent, const std::string& countryCode) {
  if (sent.kind != Sent::Kind::Message) return;
  Backend& backend = host.backend();
  if (sent.type == outgoing::kUserId) {
    host.Send(UserMessage(backend.CurrentUser(), host.options().language, countryCode).dump(),
              sent.trans);
  } else if (sent.type == outgoing::kPackageInfo) {
    host.Send(PackageMessage(backend.resources().HostPackage()).dump(), sent.trans);
  }
}

}  // namespace corvane::devhost
