#include "engine/io/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include <algorithm>

#include "engine/core/error.h"

namespace corvane {
namespace {

const unsigned char* In(std::string_view data) {
  return reinterpret_cast<const unsigned char*>(data.empty() ? "" : data.data());
}

unsigned char* Out(std::string& data) { return reinterpret_cast<unsigned char*>(data.data()); }

std::string Digest(const EVP_MD* kind, std::string_view data) {
  std::string digest(static_cast<std::size_t>(EVP_MD_get_size(kind)), '\0');
  if (EVP_Digest(In(data), data.size(), Out(digest), nullptr, kind, nullptr) != 1) {
    Fail("the digest {} is not available", EVP_MD_get0_name(kind));
  }
  return digest;
}

std::string Hmac(const EVP_MD* kind, std::string_view key, std::string_view message) {
  std::string digest(static_cast<std::size_t>(EVP_MD_get_size(kind)), '\0');
  if (!HMAC(kind, In(key), static_cast<int>(key.size()), In(message), message.size(), Out(digest),
            nullptr)) {
    Fail("HMAC with {} is not available", EVP_MD_get0_name(kind));
  }
  return digest;
}

}  // namespace

std::string Md5(std::string_view data) { return Digest(EVP_md5(), data); }

std::string Sha256(std::string_view data) { return Digest(EVP_sha256(), data); }

std::string HmacSha1(std::string_view key, std::string_view message) {
  return Hmac(EVP_sha1(), key, message);
}

std::string HmacSha256(std::string_view key, std::string_view message) {
  return Hmac(EVP_sha256(), key, message);
}

std::uint32_t Crc32(std::string_view data) {
  return static_cast<std::uint32_t>(crc32_z(0, In(data), data.size()));
}

std::string ToHex(std::string_view data) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(data.size() * 2);
  for (const unsigned char byte : data) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

std::string EncodeBase64(std::string_view data) {
  std::string text((data.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Out(text), In(data), static_cast<int>(data.size()));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const std::size_t digits = std::min(packed.find('='), packed.size());
  const std::size_t padding = packed.size() - digits;
  if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digits) != text.npos) {
    return std::nullopt;
  }
  std::string data(packed.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(Out(data), In(packed), static_cast<int>(packed.size()));
  if (length != static_cast<int>(data.size())) return std::nullopt;
  data.resize(data.size() - padding);
  return data;
}

}  // namespace corvane
