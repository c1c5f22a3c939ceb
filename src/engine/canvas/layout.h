#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/edges.h"
#include "engine/canvas/ui_rect.h"

namespace corvane {

/// `Start` is the left or the top.
enum class LayoutAlign { Start, Center, End };

/// Places the active children of its object.
class Layout : public Component {
 public:
  Edges padding;
  LayoutAlign align = LayoutAlign::Center;

  /// The room that the children want, with the padding.
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight(float width) = 0;
  /// Gives each child its `UiRect::slot` in `area`.
  virtual void Arrange(const UiBox& area) = 0;

  void Describe(Fields& fields) override;

 protected:
  /// The children that it places; valid until the next call.
  const std::vector<UiRect*>& Members();

 private:
  std::vector<UiRect*> members_;
};

/// What rows and columns share.
class LineLayout : public Layout {
 public:
  float spacing = 0;
  LayoutAlign crossAlign = LayoutAlign::Center;

  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  void Arrange(const UiBox& area) override;
  void Describe(Fields& fields) override;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

 private:
  struct Entry {
    UiRect* rect = nullptr;
    Vec2 size{0};
  };

  void Measure(float innerWidth);
  void ShareOut(float length);
  float Extent(int axis) const;

  int axis_;
  std::vector<Entry> entries_;
};

/// Lines the children up from left to right.
class Row final : public LineLayout {
 public:
  Row() : LineLayout(0) {}
};

/// Lines the children up from top to bottom.
class Column final : public LineLayout {
 public:
  Column() : LineLayout(1) { align = LayoutAlign::Start; }
};

/// Equal cells, row by row from the top left.
class Grid final : public Layout {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;  ///< 0 puts all cells in one row.

  /// Set by a recycling list, which keeps a part of the cells: how many there are in all, and the
  /// live ones from index `first` on.
  struct Window {
    int count = 0;
    int first = 0;
    std::vector<Ref<SceneObject>> cells;
  };
  std::optional<Window> window;

  float PreferredWidth() override { return ContentSize(Count()).x; }
  float PreferredHeight(float /*width*/) override { return ContentSize(Count()).y; }
  void Arrange(const UiBox& area) override;
  void Describe(Fields& fields) override;

 private:
  int Count();
  Vec2 ContentSize(int count) const;
};

/// How the parent's layout, or a fitted rectangle, sizes this object.
class LayoutItem final : public Component {
 public:
  /// These replace its size; a negative one counts as none.
  std::optional<float> preferredWidth;
  std::optional<float> preferredHeight;
  float grow = 0;       ///< Its share of a row's or column's spare length.
  bool ignore = false;  ///< Leaves it to its own anchors.

  void Describe(Fields& fields) override;
};

/// Holds the object's rectangle at an aspect ratio.
class AspectFit final : public Component {
 public:
  /// It covers, or lies inside, the rectangle it would have had; or one side follows the other.
  enum class Mode { Cover, Contain, Width, Height };

  float aspectRatio = 1;  ///< Width over height.
  Mode mode = Mode::Cover;

  Vec2 Fit(Vec2 size) const;
  void Describe(Fields& fields) override;
};

}  // namespace corvane
