#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/image.h"

namespace corvane {

/// Reads a PNG file of any colour type. Fails, naming the fault, when it is malformed or too large.
Image DecodePng(std::span<const std::uint8_t> bytes);

/// Writes `image`, which must not be empty, as an RGBA PNG file. Equal pictures give equal bytes.
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace corvane
