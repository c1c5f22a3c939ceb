#pragma once

#include <string>
#include <string_view>

namespace corvane {

/// What the embedder configures at start, a service. The module holds no default for an address or
/// a secret, and never logs a secret.
struct Configuration {
  std::string accountHostWeb;   ///< The account service's base address.
  std::string webAddress;       ///< The base address of the terms and privacy pages.
  std::string clientSecret;     ///< Keys the account service's registration signature.
  std::string appSalt;          ///< Keys its request signature.
  std::string systemLocale;     ///< The device's language and region as a BCP 47 tag, like "pt-BR".
  bool developerEntry = false;  ///< Enter `ProcedureMain` once the preload is done.
};

namespace Const {

inline constexpr std::string_view kSettingWearingTipCount = "settingWearingTipCount";
inline constexpr std::string_view kSettingPhotographTipCount = "settingPhotographTipCount";
inline constexpr int kPhotographTipCount = 3;

// Each is empty when the embedder configured no address.
std::string TermsWebUrl();
std::string PrivacyWebUrl();
const std::string& kAccountHostWeb();

}  // namespace Const
}  // namespace corvane
