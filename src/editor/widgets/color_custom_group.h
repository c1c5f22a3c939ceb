#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/canvas/slider.h"
#include "engine/canvas/ui_text.h"
#include "ui/rounded_rect.h"

namespace corvane {

/// The colour picker: a hue slider, whose left end gives greys, and a brightness slider.
class ColorCustomGroup final : public Component {
 public:
  /// Optional; runs with six upper-case hexadecimal digits whenever the user moves a slider.
  std::function<void(const std::string&)> m_ColorChangeAction;

  /// Moves the sliders to the hue and brightness of a hexadecimal colour, or to white when `text`
  /// is none. It reports no change.
  void setCurColor(std::string_view text);
  void OnColorSliderValueChangeed(float value);
  void OnColorLightValueChanged(float value);

  void Describe(Fields& fields) override;
  void OnWake() override;

 private:
  void ShowColor();
  void ReportColor();

  Ref<Slider> m_slider_color;
  Ref<Slider> m_slider_light_color;
  Ref<RoundedRect> m_image_light_handler;
  Ref<RoundedRect> m_image_handler;
  Ref<UiText> m_color_text;
  Ref<RoundedRect> m_color_bg;
  float m_color_value = 0;
  float m_color_light_value = 1;
  bool settingSliders_ = false;
};

}  // namespace corvane
