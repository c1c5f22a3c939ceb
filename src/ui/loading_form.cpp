/*
 * Sets up a toast from its `LoadingFormData`: the spinner, the text and, for a tip, a rise that
 * ends in closing. Without the tip flag nothing here closes the form, so that is left to its
 * opener.
 */
#include "ui/loading_form.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/canvas/tween.h"
#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_text.h"
#include "engine/scene/fields.h"

namespace corvane {
namespace {

constexpr float kMaxTextWidth = 800;
constexpr float kRiseHeight = 200;
constexpr float kRiseSeconds = 1;

}  // namespace

void LoadingForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Add("_textObj", _textObj);
  fields.Add("_spinObj", _spinObj);
}

void LoadingForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const auto data = userData.As<LoadingFormData>();
  if (!data) Fail("a toast opens with a LoadingFormData");
  if (_spinObj) _spinObj->SetActive(data->showIndicator);
  if (_textObj) ShowText(data->loadingContent);
  if (data->isTip) RiseAndClose();
}

void LoadingForm::ShowText(const std::string& content) {
  _textObj->SetActive(!content.empty());
  UiText& label = _textObj->Require<UiText>();
  label.text = content;
  // Measured after the text is set, so the width belongs to the new content. A text 300 wide gets
  // 300, one of 1200 is held at 800.
  _textObj->Require<LayoutItem>().preferredWidth = std::min(kMaxTextWidth, label.PreferredWidth());
}

void LoadingForm::RiseAndClose() {
  UiRect& rect = UiRect::Of(*this);
  // A rise ends 200 up, so a form object that is used again has to be put back first.
  rect.SetLocalPosition({0, 0});
  Object().Require<UiImage>().SetEnabled(false);
  // An older tween that still ran would move the same rect against the new one.
  StopTweens(rect);
  TweenLocalY(rect, kRiseHeight, kRiseSeconds, {.onComplete = WhileAlive([this] { Close(); })});
}

}  // namespace corvane
