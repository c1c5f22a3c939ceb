#include "engine/canvas/text_field.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <optional>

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

/// What a key puts into a field, or none when it is dropped. Keypads type their own script's
/// digits (an Arabic one U+0660 to U+0669), so a field of digits takes every decimal digit (general
/// category Nd) and keeps it as its ASCII digit.
std::optional<std::u16string> Typed(std::u16string_view key, bool digitsOnly) {
  if (key.empty()) return std::nullopt;
  if (!digitsOnly) {
    if (key[0] < u' ') return std::nullopt;
    return std::u16string(key);
  }
  UChar32 character = 0;
  size_t at = 0;
  U16_NEXT(key.data(), at, key.size(), character);
  const int value = u_charDigitValue(character);
  if (value < 0) return std::nullopt;  // Not of category Nd: ², ½ and the like are dropped too.
  return std::u16string(1, static_cast<char16_t>(u'0' + value));
}

}  // namespace

void TextField::SetText(std::string_view text) {
  std::u16string units = ToUtf16(text);
  if (characterLimit > 0) units.resize(LengthOf(units, static_cast<size_t>(characterLimit)));
  const size_t end = units.size();
  Change(std::move(units), end);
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

void TextField::PressKey(std::u16string_view key) {
  if (key == u"\n") return Unfocus();
  std::u16string text = text_;
  if (key == u"\b") {
    if (caret_ == 0) return;
    const size_t length = U16_IS_TRAIL(text[caret_ - 1]) ? 2 : 1;
    return Change(text.erase(caret_ - length, length), caret_ - length);
  }
  const std::optional<std::u16string> typed = Typed(key, digitsOnly);
  const bool full =
      characterLimit > 0 && CountCodePoints(text) >= static_cast<size_t>(characterLimit);
  if (typed && !full) Change(text.insert(caret_, *typed), caret_ + typed->size());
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
  const size_t at = label->CaretAt(UiRect::Of(*label).ScreenToLocal(event.position).x);
  MoveCaret(password ? LengthOf(text_, at) : std::min(at, text_.size()));
}

void TextField::Change(std::u16string text, size_t caret) {
  const bool changed = text != text_;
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
  if (typed.empty()) return;
  const std::u16string keys = ToUtf16(typed);
  for (std::u16string_view rest = keys; !rest.empty() && FocusedTextField();) {
    const size_t length = LengthOf(rest, 1);
    FocusedTextField()->PressKey(rest.substr(0, length));
    rest.remove_prefix(length);
  }
}

}  // namespace corvane
