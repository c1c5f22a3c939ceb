#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// An object on the screen that shows something or takes touches.
struct WidgetInfo {
  SceneObject* object = nullptr;
  /// The part of its rectangle that is not clipped away, in pixels from the top left.
  Rect rect;
  /// As shown, so masked for a password. A clickable object without text has its caption's.
  std::optional<std::string> text;
  bool textIsCut = false;
  std::optional<std::string> image;  ///< The picture's path or address.
  std::optional<std::string> click;  ///< The handler that the template bound.
};

/// The active widgets of camera and overlay canvases that are on the screen, from back to front.
std::vector<WidgetInfo> ListWidgets();

}  // namespace corvane
