#pragma once

#include <utility>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"

namespace corvane {

/// Where a recycling list gets its cell objects, and leaves those that have scrolled out.
class CellSource {
 public:
  /// An active object; the list makes it its child.
  virtual SceneObject& GetObject(int index) = 0;
  /// The source hides or destroys it.
  virtual void ReturnObject(SceneObject& cell) = 0;

 protected:
  ~CellSource() = default;
};

/// What fills a recycling list's cells.
class CellDataSource {
 public:
  virtual void ProvideData(SceneObject& cell, int index) = 0;

 protected:
  ~CellDataSource() = default;
};

/// A scroll view over any number of cells, of which only those in and near the view exist. The
/// `Grid` on its object gives their size, spacing and columns; one row scrolls horizontally.
class RecyclingList final : public ScrollView {
 public:
  /// Counts from the next refill or refresh on.
  int totalCount = 0;

  /// Both must be ready before the first refill. The list stops using them when `owner` is gone.
  void SetSources(Tracked& owner, CellSource& cells, CellDataSource& data);
  /// The same for one object that is all three.
  template <class T>
  void SetSources(T& sources) {
    SetSources(sources, sources, sources);
  }

  /// Returns every cell, scrolls to the start and takes the cells that show there. An inactive list
  /// takes them once it is active.
  void Refill();
  /// Fills the live cells again where they are.
  void Refresh();

  /// The live cell of an index, or null.
  SceneObject* CellAt(int index);

  void OnWake() override;
  void OnFrame() override;
  void OnLateFrame() override { Sync(); }

 private:
  Grid& Cells();
  /// The first index that should be live, and the one after the last.
  std::pair<int, int> WantedRange();
  void Sync();
  void Keep(int first, int end);

  Ref<Tracked> owner_;
  CellSource* cellSource_ = nullptr;
  CellDataSource* dataSource_ = nullptr;
  Grid* grid_ = nullptr;
  /// Grows whenever the set of live cells is replaced, also by a source that the list is calling.
  unsigned revision_ = 0;
};

}  // namespace corvane
