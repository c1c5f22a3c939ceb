/*
 * Colours a caption, and for the second type also the plate behind it, to match the selected
 * state. Both state hooks go through `ShowCaption`; the plate's overrides run that step first and
 * then `ShowPlate`.
 */
#include "ui/select_text_button.h"

#include <utility>

namespace corvane {

void SelectTextButton::UpdateText(std::string text) {
  Caption().text = std::move(text);
  UpdateState();
}

void SelectTextButton::Describe(Fields& fields) {
  SelectButton::Describe(fields);
  fields.Add("TextComponent", TextComponent);
  fields.Add("SelectBlod", SelectBlod);
  fields.Add("_selectTextColor", _selectTextColor);
  fields.Add("_unSelectTextColor", _unSelectTextColor);
}

UiText& SelectTextButton::Caption() {
  // Looked up on first use and then kept, so the caption can be set or read before the button
  // wakes.
  if (!TextComponent) TextComponent = Object().GetOrAdd<UiText>();
  return *TextComponent;
}

void SelectTextButton::ShowCaption(const Color& color, bool selected) {
  Caption().color = color;
  // Without `SelectBlod` the weight set in the text's style is left alone in both states.
  if (SelectBlod) Caption().style.bold = selected;
}

void RoundBgTextSelectButton::Describe(Fields& fields) {
  SelectTextButton::Describe(fields);
  fields.Add("_roundedRect", _roundedRect);
  fields.Add("roundedSelectColor", roundedSelectColor);
  fields.Add("roundedUnselectColor", roundedUnselectColor);
  fields.Add("selectBoardEnable", selectBoardEnable);
  fields.Add("unSelectBoardEnable", unSelectBoardEnable);
}

void RoundBgTextSelectButton::OnPointerClick(const PointerEvent& event) {
  // The signals go out before the toggle, so a handler of the first click on an unselected button
  // still reads `IsSelect()` as false.
  SelectTextButton::OnPointerClick(event);
  SetIsSelect(!IsSelect());
}

void RoundBgTextSelectButton::UpdateSelect() {
  SelectTextButton::UpdateSelect();
  ShowPlate(roundedSelectColor, selectBoardEnable);
}

void RoundBgTextSelectButton::UpdateUnSelect() {
  SelectTextButton::UpdateUnSelect();
  ShowPlate(roundedUnselectColor, unSelectBoardEnable);
}

void RoundBgTextSelectButton::ShowPlate(const Color& fill, bool border) {
  if (!_roundedRect) return;
  _roundedRect->fillColor = fill;
  _roundedRect->SetEnableBorder(border);
}

}  // namespace corvane
