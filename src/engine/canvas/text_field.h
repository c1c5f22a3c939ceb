#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_text.h"
#include "engine/scene/fields.h"

namespace corvane {

/// The keyboard that a field asks the embedder for.
enum class KeyboardType { Default, NumberPad };

/// One line of editable text.
class TextField final : public Control, public PointerHandler {
 public:
  /// Raised for every change: for each typed character, and by SetText.
  BindableSignal<const std::string&> onValueChanged;
  /// Shows the text. None: the first on or below the object, if any.
  Ref<UiText> label;
  std::string placeholder;
  Color placeholderColor{1, 1, 1, 0.35f};
  int characterLimit = 0;  ///< In code points; 0 is no limit.
  /// Typed decimal digits of any script are kept as 0 to 9, and other typed characters dropped;
  /// SetText takes any.
  bool digitsOnly = false;
  bool password = false;
  KeyboardType keyboard = KeyboardType::Default;

  std::string Text() const { return ToUtf8(text_); }
  /// Cuts it to the limit, and puts the caret at its end.
  void SetText(std::string_view text);
  void MoveCaretToEnd();

  /// Makes it the field that typing goes to, if it is active and interactable.
  void Focus();
  void Unfocus();
  /// Edits as one key does: a character, "\b" or "\n", in UTF-16.
  void PressKey(std::u16string_view key);

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnDisable() override { Unfocus(); }
  void OnLateFrame() override { Show(); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Change(std::u16string text, size_t caret);
  void MoveCaret(size_t caret);
  void Show();

  std::u16string text_;
  std::string shown_;  ///< The text, or its mask.
  size_t caret_ = 0;
  double blinkStart_ = 0;
};

/// The field that has the focus, or null. The embedder shows a keyboard while there is one.
TextField* FocusedTextField();

/// Presses the keys of `typed` (UTF-8) one by one, each on the field that has the focus then.
void TypeIntoFocusedField(std::string_view typed);

}  // namespace corvane
