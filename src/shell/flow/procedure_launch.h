#pragma once

#include <string_view>

#include "shell/link/procedure_base.h"

namespace corvane {

/// The dictionary language for a device's locale, such as "pt-BR" or "zh_Hant_TW". Chinese that
/// names neither script nor region, and every language without a dictionary, give English.
Language LanguageOfLocale(std::string_view locale);

/// The entrance: takes the device's language and hands over to the splash.
class ProcedureLaunch : public ProcedureBase {
 public:
  void OnEnter() override;
  void OnUpdate(float seconds, float unscaledSeconds) override;
};

}  // namespace corvane
