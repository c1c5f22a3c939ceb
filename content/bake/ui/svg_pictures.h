#pragma once

#include <string>
#include <string_view>

namespace corvane::bake {

struct SvgStyle {
  /// Pixels per SVG unit.
  double scale = 1;
  /// A style sheet for what the picture's own attributes leave open.
  std::string css;
};

/// The picture as a PNG file. Throws when the SVG is malformed or has no size.
std::string SvgToPng(std::string_view svg, const SvgStyle& style);

/// The picture as an animated WebP file of `frames` frames, each shown for `frameMilliseconds`.
/// Frame i is `PoseSvg(svg, i / frames)`.
std::string SvgToWebp(std::string_view svg, const SvgStyle& style, int frames,
                      int frameMilliseconds);

/// Replaces every track, such as `{{0 12 0}}`, by its value at `time` (0 to 1). A track's keys are
/// spread evenly over the loop and eased between; a track of two keys runs at constant speed.
std::string PoseSvg(std::string_view svg, double time);

}  // namespace corvane::bake
