/*
 * Writes the localised texts into three labels once, at start; the labels must be bound through
 * Describe by then.
 */
#pragma once

#include "engine/canvas/ui_text.h"
#include "engine/scene/fields.h"
#include "shell/core/game_entry.h"

namespace corvane {

/// Localises the offer to unlock the custom colour.
class PinchLayoutGroup final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Add("m_buyDesTV", m_buyDesTV);
    fields.Add("m_buyUnlockTV", m_buyUnlockTV);
    fields.Add("m_colorConfirm", m_colorConfirm);
  }

  void OnStart() override {
    m_buyDesTV->text = GameEntry::Localized("COLOR_DIY_DES");
    m_buyUnlockTV->text = GameEntry::Localized("Unlock");
    // The hidden-item question uses the same text key for its confirm button, so a change to that
    // text shows in both places.
    m_colorConfirm->text = GameEntry::Localized("UpdateViaCarrier_Confirm");
  }

 private:
  Ref<UiText> m_buyDesTV;
  Ref<UiText> m_buyUnlockTV;
  Ref<UiText> m_colorConfirm;
};

}  // namespace corvane
