/*
 * Keeps cell objects alive only for the indices in and near the view, taking them from a source
 * and handing them back when they leave. The live range sits in the window of the Grid on the same
 * object: Sync compares it with the wanted range, Keep moves it, and Sync then fills the gaps.
 * Sources may call back into the list, so `revision_` tells a running Sync that its window has
 * been replaced.
 */
#include "engine/canvas/recycling_list.h"

#include <algorithm>
#include <cmath>

namespace corvane {

void RecyclingList::SetSources(Tracked& owner, CellSource& cells, CellDataSource& data) {
  owner_ = owner;
  cellSource_ = &cells;
  dataSource_ = &data;
}

void RecyclingList::Refill() {
  Cells().window->count = std::max(totalCount, 0);
  // The empty range returns every cell, so that Sync fetches even those whose index stays in view.
  Keep(0, 0);
  SetOffset(0);
  Sync();
}

void RecyclingList::Refresh() {
  Grid::Window& window = *Cells().window;
  window.count = std::max(totalCount, 0);
  // Cells beyond a lowered count are not filled; the Sync below returns them.
  for (int index = window.first; owner_ && index < window.count && CellAt(index); ++index) {
    dataSource_->ProvideData(*CellAt(index), index);
  }
  Sync();
}

SceneObject* RecyclingList::CellAt(int index) {
  const Grid::Window& window = *Cells().window;
  // An index before the window wraps to a huge value, so the one comparison below covers both
  // ends.
  const auto place = static_cast<size_t>(index - window.first);
  return place < window.cells.size() ? window.cells[place].Get() : nullptr;
}

void RecyclingList::OnWake() { Cells(); }

void RecyclingList::OnFrame() {
  ScrollView::OnFrame();
  Sync();
}

Grid& RecyclingList::Cells() {
  if (!grid_) {
    grid_ = &Object().GetOrAdd<Grid>();
    grid_->window = Grid::Window{};
  }
  horizontal = grid_->columns <= 0;
  return *grid_;
}

std::pair<int, int> RecyclingList::WantedRange() {
  const Grid& grid = Cells();
  const int axis = horizontal ? 0 : 1;
  const double pitch = std::max(grid.cellSize[axis] + grid.spacing[axis], 1.0f);
  const double start = Offset() - (horizontal ? grid.padding.left : grid.padding.top);
  const auto indexOf = [&](double line) {
    return static_cast<int>(
        std::clamp<double>(line * std::max(grid.columns, 1), 0, grid.window->count));
  };
  // Half a line beyond each end, so that a cell has its pictures when it comes into view.
  return {
      indexOf(std::floor(start / pitch - 0.5)),
      indexOf(std::ceil((start + std::max(UiRect::Of(*this).Size()[axis], 0.0f)) / pitch + 0.5))};
}

void RecyclingList::Sync() {
  if (!IsActiveAndEnabled() || !owner_) return;
  const auto [first, end] = WantedRange();
  Grid::Window& window = *grid_->window;
  if (first == window.first && end == first + std::ssize(window.cells)) return;

  Keep(first, end);
  // Read after Keep, which raises it itself.
  const unsigned revision = revision_;
  for (int index = first; index < end && owner_ && revision == revision_; ++index) {
    if (CellAt(index)) continue;
    SceneObject& cell = cellSource_->GetObject(index);
    // GetObject has replaced the window, so this cell has no place in it and goes straight back.
    if (revision != revision_) return cellSource_->ReturnObject(cell);
    // Stored before ProvideData, so that a refill from inside that call finds the cell and returns
    // it.
    window.cells[static_cast<size_t>(index - first)] = cell;
    cell.SetParent(&Object());
    cell.SetSiblingIndex(index - first);
    dataSource_->ProvideData(cell, index);
  }
}

/// Moves the window to the range, and returns the cells that fall outside it.
void RecyclingList::Keep(int first, int end) {
  ++revision_;
  Grid::Window& window = *grid_->window;
  const int oldFirst = std::exchange(window.first, first);
  std::vector<Ref<SceneObject>> old(static_cast<size_t>(end - first));
  old.swap(window.cells);
  // Moving from 0–5 to 2–7, ends excluded, carries 2, 3 and 4 over, returns 0 and 1, and leaves 5
  // and 6 empty for Sync.
  for (int index = std::max(first, oldFirst);
       index < std::min<long>(end, oldFirst + std::ssize(old)); ++index) {
    std::swap(window.cells[static_cast<size_t>(index - first)],
              old[static_cast<size_t>(index - oldFirst)]);
  }
  // Comes last, when the window is complete again, because ReturnObject may call back into the
  // list.
  for (const Ref<SceneObject>& cell : old) {
    if (cell && owner_) cellSource_->ReturnObject(*cell);
  }
}

}  // namespace corvane
