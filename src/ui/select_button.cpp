/*
 * Stores the selected flag and has the subclass redraw only when the flag differs from the last
 * one applied. A click is passed on as two signals and leaves the flag alone.
 */
#include "ui/select_button.h"

namespace corvane {

void SelectButton::SetIsSelect(bool selected) {
  _isSelect = selected;
  if (selected == _lastSelectStatue) return;
  UpdateState();
  _lastSelectStatue = selected;
}

void SelectButton::Describe(Fields& fields) {
  fields.Add("onHideClick", onHideClick);
  fields.Add("onClick", onClick);
  fields.Add("clickArge", clickArge);
  fields.Add("unSelectClickAble", unSelectClickAble);
  fields.Add("_isSelect", _isSelect);
  _lastSelectStatue = _isSelect;  // Or one that starts selected could not be deselected.
}

void SelectButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (!_isSelect && !unSelectClickAble) return;
  onHideClick(clickArge);
  onClick();
}

// The name comes from `onHideClick` only when `onClick` has none.
std::string_view SelectButton::ClickHandlerName() const {
  return onClick.handlerName.empty() ? onHideClick.handlerName : onClick.handlerName;
}

}  // namespace corvane
