#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

/// A PCM file around `data`, with an odd-sized chunk before it that readers must skip.
inline std::string WavFile(int channels, int sampleRate, int bits, std::string_view data) {
  const auto number = [](std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
  };
  const int frameSize = channels * bits / 8;
  const std::string body = "WAVEfmt " + number(16, 4) + number(1, 2) + number(channels, 2) +
                           number(sampleRate, 4) + number(sampleRate * frameSize, 4) +
                           number(frameSize, 2) + number(bits, 2) + "note" + number(1, 4) + "x " +
                           "data" + number(data.size(), 4) + std::string(data);
  return "RIFF" + number(body.size(), 4) + body;
}

}  // namespace corvane
