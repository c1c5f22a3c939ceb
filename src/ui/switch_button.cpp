/*
 * Runs a switch built from a plate, two panels of which one is shown, and a sliding indicator.
 * Waking finds these parts and gives them their shape and colours. After that, `setSwitchValue`
 * stores the state, slides the indicator, swaps the panels and raises the signal, while the
 * plate's fill is taken from the stored state every frame.
 */
#include "ui/switch_button.h"

#include "engine/canvas/tween.h"

namespace corvane {
namespace {

constexpr float kIndicatorMargin = 14;
constexpr float kSlideSeconds = 0.25f;

}  // namespace

void SwitchButton::setSwitchValue(bool value) {
  _isSwitchOn = value;
  if (!IsWhole()) return;
  // The indicator is optional: without it the panels still swap and the signal is still raised.
  if (_indictorRounded) {
    UiRect& indicator = UiRect::Of(*_indictorRounded);
    // Ends a slide that is still running, or two quick clicks would leave two tweens pulling the
    // indicator to opposite ends.
    StopTweens(indicator);
    TweenPosition(indicator, {value ? Travel() : -Travel(), indicator.position.y}, kSlideSeconds);
  }
  ShowPanel();
  _valueChanged(value);
}

void SwitchButton::Describe(Fields& fields) {
  fields.Add("_onFillColor", _onFillColor);
  fields.Add("_offFillColor", _offFillColor);
  fields.Add("_indictorFillColor", _indictorFillColor);
  fields.Add("_borderColor", _borderColor);
  fields.Add("_valueChanged", _valueChanged);
  fields.Add("_isSwitchOn", _isSwitchOn);
  fields.AddHandler("OnSwitchClick", &SwitchButton::OnSwitchClick);
}

void SwitchButton::OnWake() {
  _currentRounder = Object().Get<RoundedRect>();
  _onPanel = FindRounded("OnPanel");
  _offPanel = FindRounded("OffPanel");
  _indictorRounded = FindRounded("Indicator");
  if (_indictorRounded) ShapeIndicator();
  if (!IsWhole()) return;
  // Half the height gives fully round ends: a switch 60 high gets a radius of 30.
  const float radius = UiRect::Of(*this).sizeDelta.y / 2;
  _currentRounder->roundedValue = _onPanel->roundedValue = _offPanel->roundedValue = radius;
  _currentRounder->borderColor = _borderColor;
  _onPanel->fillColor = _onFillColor;
  _offPanel->fillColor = _offFillColor;
  ShowPanel();
}

void SwitchButton::OnFrame() {
  if (_currentRounder) _currentRounder->fillColor = _isSwitchOn ? _onFillColor : _offFillColor;
}

// Gives null both for a missing child and for a child without a rounded rectangle.
RoundedRect* SwitchButton::FindRounded(std::string_view child) const {
  const SceneObject* found = Object().FindChild(child);
  return found ? found->Get<RoundedRect>() : nullptr;
}

float SwitchButton::Travel() const {
  // A switch 200 wide with an indicator 80 wide gives (200 - 80) / 2 - 14 = 46, so the indicator
  // slides between -46 and 46.
  return (UiRect::Of(*this).sizeDelta.x - UiRect::Of(*_indictorRounded).sizeDelta.x) / 2 -
         kIndicatorMargin;
}

void SwitchButton::ShapeIndicator() {
  UiRect& indicator = UiRect::Of(*_indictorRounded);
  indicator.position.x = -Travel();
  indicator.sizeDelta.x = UiRect::Of(*this).sizeDelta.y + indicator.sizeDelta.y;
  _indictorRounded->roundedValue = indicator.sizeDelta.x / 2;
  _indictorRounded->fillColor = _indictorFillColor;
}

// Uses both panels unchecked, so callers must test `IsWhole` first.
void SwitchButton::ShowPanel() {
  _onPanel->Object().SetActive(_isSwitchOn);
  _offPanel->Object().SetActive(!_isSwitchOn);
}

}  // namespace corvane
