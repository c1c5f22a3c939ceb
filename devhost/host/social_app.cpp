#include "host/social_app.h"

#include <fmt/format.h>

#include <fstream>
#include <utility>

#include "engine/io/digest.h"
#include "host/face_performance.h"
#include "host/messages.h"

namespace corvane::devhost {
namespace {

constexpr int kCoinPack = 500;

}  // namespace

SocialApp::SocialApp(DevHost& host, Scene first) : host_(host), first_(first) {
  host_.onSent = [this](const Sent& sent) { Hear(sent); };
}

SocialApp::~SocialApp() { host_.onSent = nullptr; }

void SocialApp::Frame(double seconds) {
  if (std::exchange(coinsStale_, false)) Send(CoinMessage(host_.backend().CurrentUser().coins));
  if (live_ && tracking_) Send(FaceMessage(PerformFace(liveSeconds_ += seconds)));
  host_.backend().AdvanceClock(seconds);
  host_.module().Frame(seconds);
  if (const std::string page = host_.module().TakeWebPage(); !page.empty()) {
    fmt::print(stderr, "corvane-host: an app would now show {}\n", page);
  }
}

void SocialApp::Open(Scene scene) {
  live_ = false;
  Backend& backend = host_.backend();
  Send(UserMessage(backend.CurrentUser(), host_.options().language, "US"));
  switch (scene) {
    case Scene::Editor:
      return Send(EditorMessage());
    case Scene::NightClub:
      return Send(NightClubMessage());
    case Scene::Show:
      return Send(ShowMessage(Companion()));
    case Scene::Live:
      return Send(LiveMessage());
    case Scene::Gift:
      return Send(GiftSceneMessage(NextGift(), Companion(), backend.CurrentUser()));
    case Scene::Login:
      // The module goes to its login when the back-end rejects the user's token.
      backend.ExpireToken();
      return Send(EditorMessage());
    case Scene::Debug:
      return;
  }
}

void SocialApp::SendGift() {
  if (!live_) return Open(Scene::Gift);
  Send(GiftOverLiveMessage(NextGift(), Companion(), host_.backend().CurrentUser()));
}

void SocialApp::BuyCoins() {
  host_.backend().Recharge(kCoinPack);
  coinsStale_ = true;
  fmt::print(stderr, "corvane-host: recharged {} coins\n", kCoinPack);
}

void SocialApp::Send(const Json& message) { host_.Send(message.dump()); }

void SocialApp::Hear(const Sent& sent) {
  AnswerStartUp(host_, sent);
  // The login may have signed another user in.
  if (sent.api == "sns/voicelogin") coinsStale_ = true;
  if (sent.kind != Sent::Kind::Message) return;
  switch (sent.type) {
    case outgoing::kReady:
      if (first_) Open(*std::exchange(first_, std::nullopt));
      return;
    case outgoing::kSceneLoaded:
      live_ = Json::parse(sent.json).value("scene", "") == "3";
      return;
    case outgoing::kUnloaded:
      live_ = false;
      return;
    case outgoing::kRecharge:
      return BuyCoins();
    case outgoing::kShareImage:
      return KeepSharedPicture(sent);
    case outgoing::kGoLive:
      return Open(Scene::Live);
    default:
      return;
  }
}

void SocialApp::KeepSharedPicture(const Sent& message) {
  const auto file = host_.dataFolder() / fmt::format("shared-{}.png", message.trans);
  std::ofstream(file, std::ios::binary)
      << DecodeBase64(Json::parse(message.json).value("imageBytes", "")).value_or("");
  fmt::print(stderr, "corvane-host: the shared picture is {}\n", file.string());
}

User SocialApp::Companion() {
  Backend& backend = host_.backend();
  return backend.store().FindUser(backend.SignedIn() == "1002" ? "1001" : "1002").value();
}

int SocialApp::NextGift() {
  const std::vector<int>& gifts = host_.backend().catalogue().gifts;
  return gifts.empty() ? 0 : gifts[giftsSent_++ % gifts.size()];
}

}  // namespace corvane::devhost
