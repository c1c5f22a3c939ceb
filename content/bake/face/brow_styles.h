/*
 * Offers four left brow shapes for Female and four for any other gender, ready for SculptBrows,
 * which mirrors them to the right.
 */
#pragma once

#include <string>
#include <vector>

#include "bake/face/anatomy.h"
#include "bake/kit/catalogue.h"

namespace corvane::bake {

struct BrowStyle {
  std::string title;
  BrowForm form;
};

/// The first is the default.
inline std::vector<BrowStyle> BrowStyles(Gender gender) {
  if (gender == Gender::Female) {
    // Each form lists the head, peak and tail points, then the two thicknesses: Soft runs from x
    // .039 to .112, peaks at y 1.575 and thins from .0095 to .0035.
    return {{"Soft", {{.039f, 1.570f}, {.075f, 1.575f}, {.112f, 1.561f}, .0095f, .0035f}},
            {"Straight", {{.033f, 1.567f}, {.072f, 1.568f}, {.112f, 1.565f}, .0135f, .0085f}},
            {"Arched", {{.035f, 1.562f}, {.084f, 1.583f}, {.117f, 1.567f}, .0070f, .0025f}},
            {"Petal", {{.036f, 1.578f}, {.057f, 1.576f}, {.080f, 1.568f}, .0185f, .0090f}}};
  }
  return {{"Natural", {{.030f, 1.557f}, {.074f, 1.564f}, {.114f, 1.556f}, .0165f, .0090f}},
          {"Bold", {{.026f, 1.562f}, {.070f, 1.564f}, {.114f, 1.561f}, .0210f, .0170f}},
          {"Sharp", {{.029f, 1.553f}, {.078f, 1.572f}, {.116f, 1.574f}, .0130f, .0040f}},
          {"Gentle", {{.033f, 1.574f}, {.072f, 1.572f}, {.110f, 1.555f}, .0100f, .0055f}}};
}

}  // namespace corvane::bake
