/*
 * Lends cells to the `RecyclingList` and takes them back, keeping the idle ones stacked by
 * template name so that a cell is used again only for its own template.
 */
#include "ui/pooled_list.h"

#include "engine/canvas/button.h"
#include "engine/scene/fields.h"

namespace corvane {

SceneObject& PooledList::GetObject(int /*index*/) {
  const ObjectTemplate& source = CellTemplate();
  for (auto& idle = m_Pool_Type[source.name]; !idle.empty();) {
    SceneObject* cell = idle.back().Get();
    idle.pop_back();
    // An object can be destroyed while it waits here; its entry is dropped and the next one is
    // tried.
    if (!cell) continue;
    cell->SetActive(true);
    return *cell;
  }
  SceneObject& cell = source.Instantiate(&Object());
  // A component that derives from `PooledCell` is kept, otherwise a plain one is added. The name
  // is the key under which `ReturnObject` stacks the cell.
  cell.GetOrAdd<PooledCell>().SetTemplateName(source.name);
  return cell;
}

void PooledList::ReturnObject(SceneObject& cell) {
  CallHandler(cell, "ScrollCellReturn");
  const PooledCell* pooled = cell.Get<PooledCell>();
  if (!pooled) return cell.Destroy();
  cell.SetActive(false);
  cell.SetParent(&Object());
  m_Pool_Type[pooled->GetTemplateName()].emplace_back(cell);
}

void PooledList::Describe(Fields& fields) { fields.Add("item", item); }

const ObjectTemplate& PooledList::CellTemplate() const {
  if (!item) Fail("'{}' has no cell template", Object().Path());
  return *item;
}

void PooledList::RefillCells(size_t count) {
  RecyclingList& list = ScrollList();
  list.SetSources(*this);
  // The sources and the count have to be set before the refill, which asks for cells by them.
  list.totalCount = static_cast<int>(count);
  list.Refill();
}

void PooledList::SetCellClick(SceneObject& cell, std::function<void()> listener) {
  Button& button = cell.Require<Button>();
  button.onClick.Clear();
  button.onClick.Add(WhileAlive(std::move(listener)));
}

}  // namespace corvane
