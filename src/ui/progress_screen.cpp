/*
 * Glides a fill along a bar; `Measure` has to come before `Show`, whose target is a share of the
 * measured width.
 */
#include "ui/progress_screen.h"

#include "engine/canvas/tween.h"

namespace corvane {

void ProgressScreen::Measure() {
  barSize = UiRect::Of(*slider).Size();
  tempFill->sizeDelta = {0, barSize.y};
}

void ProgressScreen::Show(float progress, float height, std::string_view loadString) {
  constexpr float kGlideSeconds = 0.1f;
  // Stops the former glide, so that two tweens do not pull at one fill. At 0.25 a bar 600 wide
  // gives a target of 150.
  StopTweens(*tempFill);
  TweenSizeDelta(*tempFill, {barSize.x * progress, height}, kGlideSeconds);
  if (!loadString.empty()) loadText->text = loadString;
}

void ProgressScreen::Describe(Fields& fields) {
  fields.Add("titleImg", titleImg);
  fields.Add("slider", slider);
  fields.Add("loadText", loadText);
  fields.Add("tempFill", tempFill);
}

}  // namespace corvane
