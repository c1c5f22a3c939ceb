#include "shell/flow/procedure_launch.h"

#include <string>
#include <utility>

#include "data/awaitable_extensions.h"
#include "engine/core/text.h"
#include "shell/core/const.h"

namespace corvane {

Language LanguageOfLocale(std::string_view locale) {
  using enum Language;
  static constexpr std::pair<std::string_view, Language> kPrefixes[] = {
      {"ar-", Arabic},
      {"ja-", Japanese},
      {"pt-", PortugueseBrazil},
      {"ru-", Russian},
      {"es-", Spanish},
      {"zh-Hans-", ChineseSimplified},
      {"zh-CN-", ChineseSimplified},
      {"zh-SG-", ChineseSimplified},
      {"zh-Hant-", ChineseTraditional},
      {"zh-TW-", ChineseTraditional},
      {"zh-HK-", ChineseTraditional},
      {"zh-MO-", ChineseTraditional},
  };
  const std::string tag = ReplaceAll(locale, "_", "-") + '-';
  for (const auto& [prefix, language] : kPrefixes) {
    if (EqualsIgnoringCase(tag.substr(0, prefix.size()), prefix)) return language;
  }
  return English;
}

void ProcedureLaunch::OnEnter() {
  ProcedureBase::OnEnter();
  GameEntry::Localization().language = LanguageOfLocale(Service<Configuration>().systemLocale);
  AwaitableExtensions::SubscribeEvent();
}

void ProcedureLaunch::OnUpdate(float, float) { ChangeProcedureState(ProcedureId::Splash); }

}  // namespace corvane
