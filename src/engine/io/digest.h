#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Digests and text encodings. Inputs and digests are raw bytes; see ToHex and EncodeBase64.

namespace corvane {

std::string Md5(std::string_view data);
std::string Sha256(std::string_view data);
std::string HmacSha1(std::string_view key, std::string_view message);
std::string HmacSha256(std::string_view key, std::string_view message);
std::uint32_t Crc32(std::string_view data);

/// Two lowercase digits per byte.
std::string ToHex(std::string_view data);

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view data);

/// None unless `text` is padded standard Base64. White space is skipped.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace corvane
