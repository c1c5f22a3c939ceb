#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/fonts.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/widget_list.h"
#include "engine/gfx/graphics.h"
#include "engine/scene/input.h"
#include "support/drawing_test.h"

namespace corvane {

inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << fmt::format("[{}, {}, {}, {}]", r.x, r.y, r.width, r.height);
}

inline constexpr Pixel kBlackPixel{0, 0, 0, 255};
inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};

/// An overlay canvas on a screen of 540 x 960: two units to a pixel. Positions in the tests are
/// pixels from the top left.
template <class Base>
class WithCanvas : public Base {
 protected:
  WithCanvas() { Service<Fonts>().SetFolder("/usr/share/fonts"); }

  SceneObject& Show(std::string_view json) { return this->Build(json, &root); }

  template <class T>
  T& Find(std::string_view name) {
    return Ref(root.FindDescendant(name))->template Require<T>();
  }

  static std::optional<WidgetInfo> Widget(std::string_view name) {
    for (const WidgetInfo& widget : ListWidgets()) {
      if (widget.object->name == name) return widget;
    }
    return std::nullopt;
  }
  static Rect RectOf(std::string_view name) { return Widget(name).value().rect; }

  /// One event of the first finger, and a frame.
  void Finger(TouchPhase phase, Vec2 at) {
    Service<Input>().QueueTouch(0, phase, {at.x, 960 - at.y});
    this->Step();
  }
  void Tap(Vec2 at) {
    Finger(TouchPhase::Began, at);
    Finger(TouchPhase::Ended, at);
  }
  /// Ten frames of movement, then `restFrames` of none before the finger lifts.
  void Drag(Vec2 from, Vec2 to, int restFrames) {
    Finger(TouchPhase::Began, from);
    for (float i = 1; i <= 10; ++i) Finger(TouchPhase::Moved, glm::mix(from, to, i / 10));
    this->Step(restFrames);
    Finger(TouchPhase::Ended, to);
  }

  static Image Shot() { return Service<Graphics>().CaptureScreen(); }

  SceneObject& root = this->Build(R"({"components": {"Canvas": {}}})");
};

using CanvasTest = WithCanvas<EngineTest>;
using CanvasDrawingTest = WithCanvas<DrawingTest>;

/// The smallest rectangle around all that is not black.
inline Rect Ink(const Image& picture) {
  UiBox ink{Vec2(1e6f), Vec2(0)};
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y) != kBlackPixel) ink = ink.Union({Vec2(x, y), Vec2(x + 1, y + 1)});
    }
  }
  return ink.Empty() ? Rect{} : Rect{ink.min.x, ink.min.y, ink.Size().x, ink.Size().y};
}

/// A list's sources: a pool, and cells named by their index.
struct PooledCells final : Tracked, CellSource, CellDataSource {
  std::function<SceneObject&()> make;
  std::function<void(SceneObject&, int)> fill = [](SceneObject&, int) {};
  std::vector<SceneObject*> idle;
  int made = 0;

  SceneObject& GetObject(int /*index*/) override {
    if (idle.empty()) {
      ++made;
      return make();
    }
    SceneObject& cell = *idle.back();
    idle.pop_back();
    cell.SetActive(true);
    return cell;
  }
  void ReturnObject(SceneObject& cell) override {
    cell.SetActive(false);
    idle.push_back(&cell);
  }
  void ProvideData(SceneObject& cell, int index) override {
    cell.name = std::to_string(index);
    fill(cell, index);
  }
};

}  // namespace corvane
