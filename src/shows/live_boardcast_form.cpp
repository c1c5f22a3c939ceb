/*
 * Links the overlay's slider to the zoom of the live scene and hands gifts to the procedure it was
 * opened with. The zoom value is kept by `LiveBroadcast`: dragging the slider passes the new value
 * there, and `OnUpdate` copies the scene's value back each frame, so a pinch moves the slider too.
 * The guide runs from the first opening until a pointer goes down or the form closes.
 */
#include "shows/live_boardcast_form.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/services.h"
#include "engine/scene/input.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"
#include "shell/link/native_handle_component.h"
#include "shows/live_broadcast.h"
#include "shows/live_gift_form.h"
#include "shows/procedure_live_broadcast.h"

namespace corvane {
namespace {

constexpr std::string_view scaleHasGuideString = "scaleHasGuide";

// Accounts of the development back-end.
constexpr const char* kTestGiver = "1002";
constexpr const char* kTestAnchor = "1001";
constexpr int kTestActionId = 95071;

// The role is the prefix of the keys: "giver" reads "giverUid" and "giverGender". Gender "1" is
// male, and any other text counts as female.
UserInfo ReadUser(const HostMessage& message, const std::string& role) {
  return {message.Text(role + "Uid"),
          message.Text(role + "Gender") == "1" ? UserGender::Male : UserGender::Famale};
}

}  // namespace

// Clearing the flag keeps a later `ShowZoom(true)` from bringing the guide back. Calling this
// again does no harm, since `ShowGuide` returns when the guide is already hidden.
void LiveBoardcastForm::EndGuide() {
  _isGuideRunning = false;
  ShowGuide(false);
}

void LiveBoardcastForm::ShowZoom(bool shown) {
  _scaleSlider->Object().Parent()->SetActive(shown);
  if (_isGuideRunning) ShowGuide(shown);
}

// The player stops while its object is inactive, so the guide plays again from the start whenever
// it comes back.
void LiveBoardcastForm::ShowGuide(bool shown) {
  // Without this test, showing a guide that is already visible would restart it from the first
  // frame.
  if (_guideWebp->Object().ActiveSelf() == shown) return;
  _guideWebp->Object().SetActive(shown);
  _textObj->SetActive(shown);
  if (shown) _guideWebp->PlayWebp(0);
}

// The record is filled before `PlayGift` sees it, so a message that throws while being read leaves
// the procedure untouched.
void LiveBoardcastForm::OpenGiftUIForm(const HostMessage* dic) {
  const auto gift = std::make_shared<LiveGiftFormData>();
  const CurrentUser& user = SignedInUser();
  gift->actionId = dic ? dic->Int("actionId") : kTestActionId;
  gift->giver = dic ? ReadUser(*dic, "giver") : UserInfo{kTestGiver, user.gender()};
  gift->anchor = dic ? ReadUser(*dic, "anchor") : UserInfo{user.uid(), user.gender()};
  _procedureLive->PlayGift(gift);
}

void LiveBoardcastForm::OnScaleSliderValueChanged(float value) {
  if (LiveBroadcast* scene = LiveBroadcast::GetInstence()) scene->TestScale(value);
}

void LiveBoardcastForm::GiftBtnClick() {
  const HostMessage message{{"messageType", "8"},       {"anchorGender", "1"},
                            {"giverGender", "1"},       {"giverUid", kTestGiver},
                            {"anchorUid", kTestAnchor}, {"uiFormId", "7006"},
                            {"actionId", "95100"}};
  // Goes through the text form and the entry point for host messages, so the test also covers the
  // parsing.
  NativeHandleComponent::OnReceiveMessageFromNative(0, "debug trans", message.ToJson());
}

void LiveBoardcastForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Add("_guideWebp", _guideWebp);
  fields.Add("_textObj", _textObj);
  fields.Add("_scaleSlider", _scaleSlider);
  fields.Add("_giftBtn", _giftBtn);
  fields.AddHandler("OnScaleSliderValueChanged", &LiveBoardcastForm::OnScaleSliderValueChanged);
  fields.AddHandler("GiftBtnClick", &LiveBoardcastForm::GiftBtnClick);
}

void LiveBoardcastForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  _procedureLive = userData.AsObject<ProcedureLiveBroadcast>();

  SettingStore& settings = GameEntry::Setting();
  if (settings.GetBool(scaleHasGuideString)) return;
  _isGuideRunning = true;
  ShowGuide(true);
  // Stored as soon as the guide appears, not when it ends, so closing the form early still counts
  // as having seen it.
  settings.SetBool(scaleHasGuideString, true);
  settings.Save();
}

void LiveBoardcastForm::OnUpdate(float seconds, float unscaledSeconds) {
  UGuiForm::OnUpdate(seconds, unscaledSeconds);
  if (_isGuideRunning && Service<Input>().PointerWentDown()) EndGuide();
  // Setting the value cannot zoom again through the changed handler: `TestScale` works on the
  // difference from this same value, which is 0.
  if (const LiveBroadcast* scene = LiveBroadcast::GetInstence())
    _scaleSlider->SetValue(scene->SliderValue());
}

void LiveBoardcastForm::OnClose(bool shuttingDown, const UserData& userData) {
  UGuiForm::OnClose(shuttingDown, userData);
  EndGuide();
}

}  // namespace corvane
