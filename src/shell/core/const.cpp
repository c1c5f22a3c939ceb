#include "shell/core/const.h"

#include "engine/core/services.h"

namespace corvane::Const {
namespace {

std::string WebPage(const char* path) {
  const std::string& address = Service<Configuration>().webAddress;
  return address.empty() ? address : address + path;
}

}  // namespace

std::string TermsWebUrl() { return WebPage("/protocol/terms.html"); }

std::string PrivacyWebUrl() { return WebPage("/protocol/privacy.html"); }

const std::string& kAccountHostWeb() { return Service<Configuration>().accountHostWeb; }

}  // namespace corvane::Const
