#include "engine/io/compression.h"

#include <zlib.h>

#include "engine/core/error.h"

namespace corvane {
namespace {

/// The format cannot shrink data further, so a greater claim is refused before memory is taken.
constexpr std::size_t kGreatestRatio = 1032;

}  // namespace

std::string Compress(std::string_view data) {
  uLongf length = compressBound(data.size());
  std::string stream(length, '\0');
  const int status = compress(reinterpret_cast<Bytef*>(stream.data()), &length,
                              reinterpret_cast<const Bytef*>(data.data()), data.size());
  if (status != Z_OK) Fail("cannot compress: {}", zError(status));
  stream.resize(length);
  return stream;
}

std::string Decompress(std::string_view stream, std::size_t length) {
  if (length / kGreatestRatio > stream.size()) {
    Fail("{} compressed bytes cannot hold {} bytes", stream.size(), length);
  }
  // One spare byte tells a stream that is too long from one that fits.
  std::string data(length + 1, '\0');
  uLongf written = data.size();
  const int status = uncompress(reinterpret_cast<Bytef*>(data.data()), &written,
                                reinterpret_cast<const Bytef*>(stream.data()), stream.size());
  if (status != Z_OK) Fail("cannot decompress: {}", zError(status));
  if (written != length) Fail("the compressed data does not hold the expected {} bytes", length);
  data.pop_back();
  return data;
}

}  // namespace corvane
