#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_text.h"
#include "engine/scene/fields.h"

namespace corvane {

class CharacterBreaks;

/// The keyboard that a field asks the embedder for.
enum class KeyboardType { Default, NumberPad };

/// One change of a field's text, as its layout sees it.
struct FieldEdit {
  std::string_view before;  ///< The text before the change.
  std::string text;         ///< The text that the edit makes, for the layout to rewrite.
  size_t caret = 0;         ///< In bytes of `text`.
};

/// One line of editable text.
class TextField final : public Control, public PointerHandler {
 public:
  /// Raised once for each change: for each typed text that the field takes, all its keys together,
  /// even when it leaves the text as it was; and by SetText when the text differs.
  BindableSignal<const std::string&> onValueChanged;
  /// Shows the text. None: the first on or below the object, if any.
  Ref<UiText> label;
  std::string placeholder;
  Color placeholderColor{1, 1, 1, 0.35f};
  /// In user-visible characters (grapheme clusters), which it never cuts apart; 0 is no limit.
  int characterLimit = 0;
  /// Typed decimal digits of any script are kept as 0 to 9, and other typed characters dropped;
  /// SetText takes any.
  bool digitsOnly = false;
  bool password = false;
  KeyboardType keyboard = KeyboardType::Default;
  /// Lays out the text of every change, and places its caret, before it shows: what it leaves is
  /// the field's text. None keeps the text as edited.
  std::function<void(FieldEdit&)> layout;

  std::string Text() const { return ToUtf8(text_); }
  /// Cuts it to the limit, lays it out and puts the caret at its end.
  void SetText(std::string_view text);
  void MoveCaretToEnd();
  /// The next typed text that the field takes replaces all of it. Nothing is highlighted.
  void SelectAll() { replacesAll_ = true; }

  /// Makes it the field that typing goes to, if it is active and interactable.
  void Focus();
  void Unfocus();
  /// Edits as the keys of `keys` (UTF-16) do one after another at the caret: each user-visible
  /// character is typed, "\b" erases the code point before the caret. However many keys, it is
  /// one change.
  void Type(std::u16string_view keys);

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnDisable() override { Unfocus(); }
  void OnLateFrame() override { Show(); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  struct Editing;
  /// False when the character is dropped.
  bool Press(Editing& editing, std::u16string_view character) const;
  bool WithinLimit(std::u16string_view text, CharacterBreaks& breaks) const;
  void LayOut(std::u16string& text, size_t& caret) const;
  void Change(std::u16string text, size_t caret, bool typed);
  void MoveCaret(size_t caret);
  void Show();

  std::u16string text_;
  std::string shown_;  ///< The text, or its mask.
  size_t caret_ = 0;
  bool replacesAll_ = false;
  double blinkStart_ = 0;
};

/// The field that has the focus, or null. The embedder shows a keyboard while there is one.
TextField* FocusedTextField();

/// Types `typed` (UTF-8) into the field that has the focus, as one change; a "\n" takes the focus
/// away, and what follows it goes to the field that has the focus then.
void TypeIntoFocusedField(std::string_view typed);

}  // namespace corvane
