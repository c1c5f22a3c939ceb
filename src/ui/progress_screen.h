#pragma once

#include <string_view>

#include "engine/canvas/slider.h"
#include "engine/canvas/ui_text.h"

namespace corvane {

/// What the transition form and the download screen share: a title picture, a status line, and a
/// fill that glides along a bar.
struct ProgressScreen {
  /// Takes the bar's size and empties the fill.
  void Measure();
  /// Glides the fill to `progress` of the bar's width and to the height difference `height`. A
  /// `loadString` that is not empty replaces the status line.
  void Show(float progress, float height, std::string_view loadString);
  void Describe(Fields& fields);

  Ref<SceneObject> titleImg;
  Ref<Slider> slider;
  Ref<UiText> loadText;
  Ref<UiRect> tempFill;
  Vec2 barSize{0};  ///< Zero until measured.
};

}  // namespace corvane
