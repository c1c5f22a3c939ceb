#pragma once

#include "engine/scene/fields.h"
#include "ui/rounded_rect.h"

namespace corvane {

/// An on/off switch, made of the rounded rectangles of its object and of the children "OnPanel",
/// "OffPanel" and "Indicator".
class SwitchButton final : public Component {
 public:
  BindableSignal<bool> _valueChanged;

  /// Slides the indicator and raises `_valueChanged`; without its rectangles it only stores
  /// `value`.
  void setSwitchValue(bool value);
  void OnSwitchClick() { setSwitchValue(!_isSwitchOn); }

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  bool IsWhole() const { return _currentRounder && _onPanel && _offPanel; }
  RoundedRect* FindRounded(std::string_view child) const;
  /// The indicator's distance from the middle at either end.
  float Travel() const;
  void ShapeIndicator();
  void ShowPanel();

  Color _onFillColor = kTransparent;
  Color _offFillColor = kTransparent;
  Color _indictorFillColor = kBlack;
  Color _borderColor = kBlack;
  bool _isSwitchOn = false;
  Ref<RoundedRect> _indictorRounded;
  Ref<RoundedRect> _currentRounder;
  Ref<RoundedRect> _onPanel;
  Ref<RoundedRect> _offPanel;
};

}  // namespace corvane
