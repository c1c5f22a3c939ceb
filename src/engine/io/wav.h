#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace corvane {

struct Waveform {
  int sampleRate = 0;                 ///< Frames a second, above 0.
  int channels = 0;                   ///< 1 or 2.
  std::vector<std::int16_t> samples;  ///< Interleaved, whole frames.

  std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
};

/// Reads 8-bit or 16-bit PCM, mono or stereo. Fails on anything else.
Waveform DecodeWav(std::string_view file);

}  // namespace corvane
