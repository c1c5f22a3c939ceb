#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

/// `data` as a zlib stream.
std::string Compress(std::string_view data);

/// Fails unless `stream` is one whole zlib stream of exactly `length` bytes.
std::string Decompress(std::string_view stream, std::size_t length);

}  // namespace corvane
