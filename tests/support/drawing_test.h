#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>

#include "engine/core/error.h"
#include "engine/gfx/headless_context.h"
#include "engine/gfx/image.h"
#include "engine/gfx/png.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace corvane {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// Matches a pixel whose channels are all within 2 of `expected`'s.
MATCHER_P(IsAbout, expected, "") {
  const Pixel want = expected;
  return std::abs(arg.r - want.r) <= 2 && std::abs(arg.g - want.g) <= 2 &&
         std::abs(arg.b - want.b) <= 2 && std::abs(arg.a - want.a) <= 2;
}

/// Writes the picture as `name`.png into the folder that CORVANE_PICTURES names, when it is set.
inline void KeepPicture(const Image& picture, const std::string& name) {
  if (const char* folder = std::getenv("CORVANE_PICTURES")) {
    WriteFileAtomically(std::filesystem::path(folder) / (name + ".png"), EncodePng(picture));
  }
}

/// A base of the fixture below, so that the context outlives the engine.
struct WithContext {
  std::optional<HeadlessContext> context{std::in_place};
};

/// A running engine that can draw.
class DrawingTest : protected WithContext, public EngineTest {};

}  // namespace corvane
