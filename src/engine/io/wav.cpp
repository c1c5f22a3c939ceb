/*
 * Turns the bytes of a PCM WAV file into 16-bit samples. `DecodeWav` checks the file header, finds
 * the format chunk and then the data chunk, and converts sample by sample. `FindChunk` starts from
 * the first chunk on each call, so the two may come in either order with others between them.
 */
#include "engine/io/wav.h"

#include "engine/core/error.h"

namespace corvane {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kHighestRate = 384000;

std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;) {
    // Goes from the last byte to the first: the bytes 44 AC give 0xAC, then 0xAC44, which is
    // 44100. The cast keeps bytes above 127 from turning negative.
    value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  }
  return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
  for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
    const std::size_t size = LittleEndian(file, at + 4, 4);
    // `substr` stops at the end of the file, so a body shorter than `size` reveals a truncated
    // chunk.
    const std::string_view body = file.substr(at + kChunkHeaderSize, size);
    if (file.substr(at, 4) == name) {
      if (body.size() != size) Fail("the WAV chunk '{}' is truncated", name);
      return body;
    }
    // Chunks start at even distances: a body of 5 bytes takes 8 + 5 + 1 = 14.
    at += kChunkHeaderSize + size + size % 2;
  }
  Fail("the WAV file has no chunk '{}'", name);
}

}  // namespace

Waveform DecodeWav(std::string_view file) {
  if (file.size() < kFileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") {
    Fail("not a WAV file");
  }
  const std::string_view format = FindChunk(file, "fmt ");
  if (format.size() < kFormatSize) Fail("the WAV format has only {} bytes", format.size());
  const std::uint32_t encoding = LittleEndian(format, 0, 2);
  const std::uint32_t channels = LittleEndian(format, 2, 2);
  const std::uint32_t rate = LittleEndian(format, 4, 4);
  const std::uint32_t bits = LittleEndian(format, 14, 2);
  if (encoding != kPcm || channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate == 0 ||
      rate > kHighestRate) {
    Fail("unsupported WAV format: encoding {}, {} channels, {} bits, {} Hz", encoding, channels,
         bits, rate);
  }

  const std::string_view data = FindChunk(file, "data");
  const std::size_t width = bits / 8;
  Waveform waveform{static_cast<int>(rate), static_cast<int>(channels), {}};
  // Drops an incomplete last frame: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames, so 4
  // samples.
  waveform.samples.resize(data.size() / (width * channels) * channels);
  for (std::size_t i = 0; i < waveform.samples.size(); ++i) {
    const std::uint32_t value = LittleEndian(data, i * width, width);
    // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    waveform.samples[i] = static_cast<std::int16_t>(bits == 8 ? (value - 128) << 8 : value);
  }
  return waveform;
}

}  // namespace corvane
