/*
 * Shows a short message on a moving plate. Opening puts the plate at its starting height, fills in
 * and measures the text, and starts a chain in which the end of each tween calls the next step,
 * until the last one closes the form.
 */
#include "ui/tips_form.h"

#include "engine/canvas/tween.h"
#include "engine/canvas/ui_text.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kStaySeconds = 2;

/// In canvas units, not pixels, so that the tip starts at the top edge at every resolution.
float ScreenFraction(int divisor) {
  // Both the height and the quotient are cut to whole units: 1925 divided by 6 gives 320.
  return static_cast<float>(static_cast<int>(ScreenCanvasSize().y) / divisor);
}

}  // namespace

void TipsForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Add("_textObj", _textObj);
  fields.Add("_bgPanel", _bgPanel);
}

void TipsForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const auto data = userData.As<TipsFormData>();
  if (!data) Fail("a tip opens with a TipsFormData");
  _bgPanel->SetLocalPosition({0, ScreenFraction(2)});
  if (_textObj) {
    _textObj->SetActive(!data->loadingContent.empty());
    _textObj->Require<UiText>().text = data->loadingContent;
    SetBgSize(data->loadingContent);
  }
  DropIn();
}

void TipsForm::SetBgSize(std::string_view text) {
  float width = 0;
  for (const char16_t unit : ToUtf16(text)) {
    // These ranges include kana, common Chinese characters and Hangul syllables, counted as 50
    // units each; others count as 23. "Hi" comes to 46. A character stored as a surrogate pair is
    // two narrow units, so also 46.
    const bool wide = (unit >= 0x0800 && unit <= 0x9FA5) || (unit >= 0xAC00 && unit <= 0xD7FF);
    width += wide ? 50 : 23;
  }
  _bgPanel->sizeDelta = {width, 120};
}

void TipsForm::DropIn() {
  // The moves are relative, so a tween left running would shift the place where the plate comes to
  // rest.
  StopTweens(*_bgPanel);
  TweenMoveBy(*_bgPanel, {0, -ScreenFraction(6)}, kMoveSeconds,
              {.ease = Ease::OutBounce, .onComplete = WhileAlive(&TipsForm::Stay)});
}

void TipsForm::Stay() {
  // A move by nothing serves as a timer: only its completion matters.
  TweenMoveBy(*_bgPanel, {0, 0}, kStaySeconds, {.onComplete = WhileAlive(&TipsForm::Rise)});
}

void TipsForm::Rise() {
  TweenMoveBy(*_bgPanel, {0, ScreenFraction(6)}, kMoveSeconds,
              {.onComplete = WhileAlive([this] { Close(); })});
}

}  // namespace corvane
