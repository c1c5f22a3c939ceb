/*
 * Turns two slider positions into a colour, and a colour back into slider positions. Hue and
 * brightness are the whole state; saturation is derived from the hue, so a half-saturated colour
 * comes back fully saturated. A move of a slider stores its value, redraws and then runs the
 * callback. `setCurColor` goes the other way and mutes that path while it sets the sliders.
 */
#include "editor/widgets/color_custom_group.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace corvane {
namespace {

constexpr int kStripColors = 7;  // From red round to red.

/// Every argument runs from 0 to 1.
Color FromHsv(float hue, float saturation, float value) {
  // One curve serves all three channels, shifted by the offset. For hue 1/3 at full saturation and
  // value, the sectors are 1 for red, 5 for green and 3 for blue, which gives 0, 1 and 0: pure
  // green.
  const auto channel = [&](float offset) {
    const float sector = std::fmod(offset + hue * 6, 6.0f);
    return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
  };
  return {channel(5), channel(3), channel(1), 1};
}

float Brightness(const Color& color) { return std::max({color.r, color.g, color.b}); }

float Hue(const Color& color) {
  const float high = Brightness(color);
  const float range = high - std::min({color.r, color.g, color.b});
  // A grey has no hue, and the division below would be by zero.
  if (range == 0) return 0;
  const float sector = high == color.r   ? (color.g - color.b) / range
                       : high == color.g ? (color.b - color.r) / range + 2
                                         : (color.r - color.g) / range + 4;
  // Reds that lean to blue come out negative and wrap round: (1, 0, 0.5) gives -0.5, then 5.5, and
  // so a hue of about 0.92.
  return (sector < 0 ? sector + 6 : sector) / 6;
}

std::shared_ptr<Sprite> HueStrip() {
  Image strip(kStripColors, 1);
  for (int x = 0; x < kStripColors; ++x) {
    // Dividing by 6, not 7, puts the last texel at hue 1, which is the red of the first.
    const Color32 color = ToColor32(FromHsv(static_cast<float>(x) / (kStripColors - 1), 1, 1));
    strip.At(x, 0) = {color.r, color.g, color.b, color.a};
  }
  return Sprite::Create(
      std::make_shared<Texture>(std::move(strip), TextureOptions{.mipmaps = false}));
}

SceneObject& TrackOf(const Slider& slider) {
  SceneObject* track = slider.Object().FindChild("Background");
  if (!track) Fail("'{}' has no child 'Background'", slider.Object().Path());
  return *track;
}

}  // namespace

void ColorCustomGroup::setCurColor(std::string_view text) {
  const Color color = TryParseHtmlColor(fmt::format("#{}", text)).value_or(kWhite);
  m_color_value = Hue(color);
  m_color_light_value = Brightness(color);
  // The handlers may run while the sliders are set; the flag keeps them from reporting the change
  // as the user's.
  settingSliders_ = true;
  m_slider_color->SetValue(m_color_value);
  m_slider_light_color->SetValue(m_color_light_value);
  settingSliders_ = false;
  ShowColor();
}

void ColorCustomGroup::OnColorSliderValueChangeed(float value) {
  m_color_value = value;
  ReportColor();
}

void ColorCustomGroup::OnColorLightValueChanged(float value) {
  m_color_light_value = value;
  ReportColor();
}

void ColorCustomGroup::Describe(Fields& fields) {
  fields.Add("m_slider_color", m_slider_color);
  fields.Add("m_slider_light_color", m_slider_light_color);
  fields.Add("m_image_light_handler", m_image_light_handler);
  fields.Add("m_image_handler", m_image_handler);
  fields.Add("m_color_text", m_color_text);
  fields.Add("m_color_bg", m_color_bg);
}

void ColorCustomGroup::OnWake() {
  m_slider_color->onValueChanged.Add(WhileAlive(&ColorCustomGroup::OnColorSliderValueChangeed));
  m_slider_light_color->onValueChanged.Add(WhileAlive(&ColorCustomGroup::OnColorLightValueChanged));
  TrackOf(*m_slider_color).Require<RoundedRect>().sprite = HueStrip();
  ShowColor();
}

void ColorCustomGroup::ShowColor() {
  // Hue 0 with brightness 0.5 gives a mid grey, while hue 1, at the other end, gives a dark red.
  const Color color = FromHsv(m_color_value, m_color_value == 0 ? 0 : 1, m_color_light_value);
  m_image_handler->fillColor = m_image_light_handler->fillColor = m_color_bg->fillColor = color;
  const Color32 bytes = ToColor32(color);
  m_color_text->text = fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
  Gradient& ramp = TrackOf(*m_slider_light_color).Require<Gradient>();
  ramp.first = FromHsv(m_color_value, 1, 1);
  ramp.second = kBlack;
}

void ColorCustomGroup::ReportColor() {
  if (settingSliders_) return;
  // Has to come before the callback, which is given the text that this writes.
  ShowColor();
  if (m_ColorChangeAction) m_ColorChangeAction(std::string(m_color_text->text));
}

}  // namespace corvane
