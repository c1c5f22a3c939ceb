#pragma once

#include <span>

#include "bake/wardrobe/garment.h"

namespace corvane::bake {

/// One item of the wardrobe. Its place among its gender's styles gives its id, so styles are only
/// ever appended; the first is the default.
struct Style {
  Gender gender;
  /// The end of its asset's name.
  const char* code;
  const char* title;
  void (*tailor)(Garment&);
};

std::span<const Style> Tops();
std::span<const Style> Bottoms();
std::span<const Style> Dresses();
std::span<const Style> Shoes();

}  // namespace corvane::bake
