#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/fields.h"

namespace corvane {

/// A button with a selected and an unselected look. A click changes no state: its owner does.
class SelectButton : public Component, public PointerHandler {
 public:
  BindableSignal<int> onHideClick;  ///< Raised first, with `clickArge`.
  BindableSignal<> onClick;
  int clickArge = -1;
  bool unSelectClickAble = true;  ///< Whether it takes clicks while unselected.

  bool IsSelect() const { return _isSelect; }
  /// Applies the look only when the state changes.
  void SetIsSelect(bool selected);

  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;
  std::string_view ClickHandlerName() const override;

 protected:
  virtual void UpdateSelect() = 0;
  virtual void UpdateUnSelect() = 0;
  /// Applies the look of the present state.
  void UpdateState() { _isSelect ? UpdateSelect() : UpdateUnSelect(); }

 private:
  bool _lastSelectStatue = false;
  bool _isSelect = false;
};

}  // namespace corvane
