#pragma once

#include <string>

#include "engine/canvas/ui_text.h"
#include "ui/rounded_rect.h"
#include "ui/select_button.h"

namespace corvane {

/// A caption with a colour for each state.
class SelectTextButton : public SelectButton {
 public:
  Ref<UiText> TextComponent;  ///< None: the text of its own object.
  bool SelectBlod = false;    ///< Bold while selected.
  Color _selectTextColor = kBlack;
  Color _unSelectTextColor{0.5f, 0.5f, 0.5f, 1};

  void UpdateText(std::string text);
  const std::string& GetText() { return Caption().text; }

  void Describe(Fields& fields) override;
  void OnWake() override { Caption().color = _unSelectTextColor; }

 protected:
  void UpdateSelect() override { ShowCaption(_selectTextColor, true); }
  void UpdateUnSelect() override { ShowCaption(_unSelectTextColor, false); }
  void SetTextSize(int size) { Caption().style.size = static_cast<float>(size); }
  /// There is one typeface, so a font is a text style.
  void SetTextFont(const TextStyle& style) { Caption().style = style; }

 private:
  UiText& Caption();
  void ShowCaption(const Color& color, bool selected);
};

/// A caption on a rounded plate, which toggles itself after raising its click.
class RoundBgTextSelectButton final : public SelectTextButton {
 public:
  Ref<RoundedRect> _roundedRect;
  Color roundedSelectColor = kWhite;
  Color roundedUnselectColor = kBlack;
  bool selectBoardEnable = false;  ///< Whether the plate has its border in that state.
  bool unSelectBoardEnable = false;

  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void UpdateSelect() override;
  void UpdateUnSelect() override;

 private:
  void ShowPlate(const Color& fill, bool border);
};

}  // namespace corvane
