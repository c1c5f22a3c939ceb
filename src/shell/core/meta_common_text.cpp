#include <algorithm>
#include <chrono>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/io/digest.h"
#include "shell/core/meta_common.h"

namespace corvane::MetaCommon {
namespace {

template <class Unit>
std::string UnixTime() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::round<Unit>(now).count());
}

}  // namespace

std::string GetTimeStamp() { return UnixTime<std::chrono::seconds>(); }

std::string GetMilliseTimeStamp() { return UnixTime<std::chrono::milliseconds>(); }

std::string parseTimeSeconds(int64_t t, int type) {
  t = std::max<int64_t>(t, 0);
  const int64_t days = t / 86400, hours = t / 3600 % 24, minutes = t / 60 % 60;
  std::string text = days > 0 ? fmt::format("{}day{}:{:02}", days, hours, minutes)
                              : fmt::format("00:{:02}:{:02}", hours, minutes);
  if (type == 0 || t < 3600) text += fmt::format(":{:02}", t % 60);
  return text;
}

Color hexColor(std::string_view hex) {
  const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
  const auto color = TryParseHtmlColor('#' + digits.substr(0, digits.size() == 8 ? 8 : 6));
  if (digits.size() < 6 || !color) Fail("'{}' is not a hexadecimal colour", Excerpt(hex));
  return *color;
}

std::string md5Encript(std::string_view content) { return ToHex(Md5(content)); }

std::string HmacSha1Sign(std::string_view text, std::string_view key) {
  std::string sign = EncodeBase64(HmacSha1(key, text));
  std::ranges::replace(sign, '+', '-');
  std::ranges::replace(sign, '/', '_');
  std::erase(sign, '=');
  return sign;
}

std::string HmacSha256(std::string_view message, std::string_view secret) {
  return md5Encript(ToHex(corvane::HmacSha256(secret, message)));
}

}  // namespace corvane::MetaCommon
