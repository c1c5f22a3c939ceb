/*
 * Small independent components that each keep one thing in step with another. The sprite's shape,
 * the clear button and the spinner are renewed every frame, the coin label follows a signal, and a
 * localized text is replaced once, on waking.
 */
#include "ui/small_widgets.h"

#include <cmath>
#include <string>

#include "engine/canvas/layout.h"
#include "engine/canvas/text_field.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"
#include "shell/link/native_handle_component.h"

namespace corvane {

void DotLine::Describe(Fields& fields) {
  UiImage::Describe(fields);
  fields.Add("fillColor", fillColor);
  fields.Add("material", material);
}

void DotLine::BuildMesh(UiMesh& /*mesh*/, const UiBox& /*box*/) {
  // The mesh stays empty; the colour goes into the material, which is shared, so its other holders
  // see the tint too.
  if (material) material->color = fillColor;
}

void SpiriteFitImage::OnFrame() {
  if (const auto texture = Object().Require<UiImage>().ShownTexture()) {
    const Vec2 size = texture->Size();
    // A texture of 200 by 100 gives 2. Setting it each frame follows a sprite that arrives late or
    // is exchanged.
    Object().Require<AspectFit>().aspectRatio = size.x / size.y;
  }
}

void TextLocalization::OnWake() {
  std::string& text = Object().Require<UiText>().text;
  // The key is overwritten by its text, so this can run only once on the same key.
  text = GameEntry::Localized(text);
}

void CoinGroup::CoinChanged(int coin) { coinCountext->text = std::to_string(coin); }

void CoinGroup::OnCoinGroupClick() { GameEntry::NativeHandle().ToNativeRechargePage(); }

void CoinGroup::Describe(Fields& fields) {
  fields.Add("coinCountext", coinCountext);
  fields.AddHandler("OnCoinGroupClick", &CoinGroup::OnCoinGroupClick);
}

void CoinGroup::OnStart() {
  // Draws the present count at once instead of waiting for the first change.
  CoinChanged(SignedInUser().coinNumber());
  coinChanged_ = SignedInUser().coinChangedAction.Subscribe(WhileAlive(&CoinGroup::CoinChanged));
}

void InputButton::onClearClick() { Object().Require<TextField>().SetText(""); }

void InputButton::Describe(Fields& fields) {
  fields.Add("clearButton", clearButton);
  fields.Add("inputText", inputText);
  fields.AddHandler("onClearClick", &InputButton::onClearClick);
}

void InputButton::OnFrame() {
  if (clearButton && inputText) clearButton->SetActive(!inputText->text.empty());
}

void Spinner::OnFrame() {
  // Taking the remainder before narrowing to float keeps the turn smooth however long the program
  // has run. At 12.25 seconds the turn is 0.25 and the angle -90 degrees.
  const auto turn = static_cast<float>(std::fmod(Service<Time>().unscaledNow, 1.0));
  Object().SetLocalEuler({0, 0, -360 * turn});
}

}  // namespace corvane
