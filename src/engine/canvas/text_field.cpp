#include "engine/canvas/text_field.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/canvas/text_shaping.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace corvane {
namespace {

constexpr double kBlinkPeriod = 1.1;
constexpr char16_t kMask = u'\u2022';

struct FieldFocus {
  Ref<TextField> field;
};

size_t CountCodePoints(std::u16string_view text) {
  return static_cast<size_t>(
      std::ranges::count_if(text, [](char16_t c) { return !U16_IS_TRAIL(c); }));
}

/// The code units of the first `count` code points.
size_t LengthOf(std::u16string_view text, size_t count) {
  size_t length = 0;
  for (; count > 0 && length < text.size(); --count) length += U16_IS_LEAD(text[length]) ? 2 : 1;
  return length;
}

/// What a typed character puts into a field, or none when it is dropped. Keypads type their own
/// script's digits (an Arabic one U+0660 to U+0669), so a field of digits takes every decimal digit
/// (general category Nd) and keeps it as its ASCII digit.
std::optional<std::u16string> Typed(std::u16string_view character, bool digitsOnly) {
  if (character.empty() || character[0] < u' ') return std::nullopt;
  if (!digitsOnly) return std::u16string(character);
  std::u16string digits;
  for (size_t at = 0; at < character.size();) {
    UChar32 codePoint = 0;
    U16_NEXT(character.data(), at, character.size(), codePoint);
    // Not of category Nd: ², ½ and the like are dropped too.
    if (const int value = u_charDigitValue(codePoint); value >= 0)
      digits += static_cast<char16_t>(u'0' + value);
  }
  if (digits.empty()) return std::nullopt;
  return digits;
}

}  // namespace

void TextField::SetText(std::string_view text) {
  std::u16string units = ToUtf16(text);
  if (characterLimit > 0)
    units.resize(CharacterBreaks().LengthOf(units, static_cast<size_t>(characterLimit)));
  const size_t end = units.size();
  replacesAll_ = false;
  Change(std::move(units), end, false);
}

void TextField::MoveCaretToEnd() { MoveCaret(text_.size()); }

void TextField::Focus() {
  if (!IsActiveAndEnabled() || !interactable) return;
  Service<FieldFocus>().field = this;
  MoveCaretToEnd();
}

void TextField::Unfocus() {
  if (FocusedTextField() == this) Service<FieldFocus>().field = nullptr;
}

/// The text while the keys of one typed text are applied.
struct TextField::Editing {
  std::u16string text;
  size_t caret = 0;
  bool replacesAll = false;
  CharacterBreaks breaks;  // One for all the keys: making one costs more than a key does.
};

void TextField::Type(std::u16string_view keys) {
  Editing editing{text_, caret_, replacesAll_};
  bool taken = false;
  // A character that does not fit is dropped whole, its joiners and marks with it.
  for (const std::u16string_view character : editing.breaks.Split(keys))
    taken |= Press(editing, character);
  if (!taken) return;
  replacesAll_ = false;
  Change(std::move(editing.text), editing.caret, true);
}

bool TextField::Press(Editing& editing, std::u16string_view character) const {
  const bool erases = character == u"\b";
  const std::optional<std::u16string> typed =
      erases ? std::u16string() : Typed(character, digitsOnly);
  if (!typed) return false;
  std::u16string& text = editing.text;
  size_t& caret = editing.caret;
  if (std::exchange(editing.replacesAll, false)) {
    text.clear();
    caret = 0;
    if (erases) return true;
  }
  if (erases) {
    if (caret == 0) return false;
    const size_t length = U16_IS_TRAIL(text[caret - 1]) ? 2 : 1;
    caret -= length;
    text.erase(caret, length);
    return true;
  }
  text.insert(caret, *typed);
  if (!WithinLimit(text, editing.breaks)) {
    text.erase(caret, typed->size());
    return false;
  }
  caret += typed->size();
  return true;
}

bool TextField::WithinLimit(std::u16string_view text, CharacterBreaks& breaks) const {
  if (characterLimit <= 0) return true;
  const auto limit = static_cast<size_t>(characterLimit);
  // A character holds one code point or more, so counting them is needed only past the limit.
  return CountCodePoints(text) <= limit || breaks.LengthOf(text, limit) == text.size();
}

void TextField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Add("label", label);
  fields.Add("placeholder", placeholder);
  fields.Add("placeholderColor", placeholderColor);
  fields.Add("characterLimit", characterLimit);
  fields.Add("digitsOnly", digitsOnly);
  fields.Add("password", password);
  fields.Add("keyboard", keyboard,
             {{"default", KeyboardType::Default}, {"number", KeyboardType::NumberPad}});
  fields.AddCustom("text", [this](const FieldValue& value) { SetText(value.Text()); });
  fields.Add("onValueChanged", onValueChanged);
}

void TextField::OnWake() {
  if (!label) label = Object().GetInChildren<UiText>();
  Show();
}

void TextField::OnPointerClick(const PointerEvent& event) {
  Focus();
  if (!label || FocusedTextField() != this) return;
  replacesAll_ = false;  // The caret goes where the finger chose.
  const size_t at = label->CaretAt(UiRect::Of(*label).ScreenToLocal(event.position).x);
  MoveCaret(password ? LengthOf(text_, at) : std::min(at, text_.size()));
}

void TextField::LayOut(std::u16string& text, size_t& caret) const {
  const std::string before = Text();
  FieldEdit edit{before, ToUtf8(text), ToUtf8(std::u16string_view(text).substr(0, caret)).size()};
  layout(edit);
  text = ToUtf16(edit.text);
  caret =
      ToUtf16(std::string_view(edit.text).substr(0, std::min(edit.caret, edit.text.size()))).size();
}

void TextField::Change(std::u16string text, size_t caret, bool typed) {
  if (layout) LayOut(text, caret);
  const bool changed = typed || text != text_;
  text_ = std::move(text);
  shown_ = ToUtf8(password ? std::u16string(CountCodePoints(text_), kMask) : text_);
  MoveCaret(caret);
  if (changed) onValueChanged(Text());
}

void TextField::MoveCaret(size_t caret) {
  caret_ = caret;
  blinkStart_ = Service<Time>().unscaledNow;
  Show();
}

void TextField::Show() {
  if (!label) return;
  label->text = shown_;
  UiText::Editing& editing =
      label->editing ? *label->editing : label->editing.emplace(UiText::Editing{});
  editing.placeholder = placeholder;
  editing.placeholderColor = placeholderColor;
  editing.caret = static_cast<uint32_t>(
      password ? CountCodePoints(std::u16string_view(text_).substr(0, caret_)) : caret_);
  editing.caretVisible =
      FocusedTextField() == this &&
      std::fmod(Service<Time>().unscaledNow - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2;
}

TextField* FocusedTextField() { return Service<FieldFocus>().field.Get(); }

void TypeIntoFocusedField(std::string_view typed) {
  const std::u16string keys = ToUtf16(typed);
  for (std::u16string_view rest = keys; !rest.empty() && FocusedTextField();) {
    const size_t line = std::min(rest.find(u'\n'), rest.size());
    FocusedTextField()->Type(rest.substr(0, line));
    if (line == rest.size()) return;
    if (TextField* field = FocusedTextField()) field->Unfocus();
    rest.remove_prefix(line + 1);
  }
}

}  // namespace corvane
