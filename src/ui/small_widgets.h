#pragma once

#include <memory>

#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/signal.h"
#include "engine/gfx/material.h"

// Widgets that only templates use.
namespace corvane {

/// Tints the material that draws a dotted line, and has no geometry of its own.
class DotLine final : public UiImage {
 public:
  Color fillColor = kWhite;
  std::shared_ptr<Material> material;

  void Describe(Fields& fields) override;

 protected:
  void BuildMesh(UiMesh& mesh, const UiBox& box) override;
};

/// Keeps the `AspectFit` of its object at the shape of its image's sprite.
class SpiriteFitImage final : public Component {
 public:
  void OnFrame() override;
};

/// On waking, replaces the text of its object, a dictionary key, by that key's text.
class TextLocalization final : public Component {
 public:
  void OnWake() override;
};

/// Shows the signed-in user's coins.
class CoinGroup final : public Component {
 public:
  void CoinChanged(int coin);
  /// Asks the host for its recharge page.
  void OnCoinGroupClick();

  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  Ref<UiText> coinCountext;
  Subscription coinChanged_;
};

/// Shows a clear button while the text field of its object holds a text.
class InputButton final : public Component {
 public:
  void onClearClick();

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<SceneObject> clearButton;
  Ref<UiText> inputText;
};

/// Turns its object clockwise, once a second.
class Spinner final : public Component {
 public:
  void OnFrame() override;
};

}  // namespace corvane
