#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/recycling_list.h"
#include "engine/scene/object_template.h"

namespace corvane {

/// Remembers which template a list's cell was made from. A `PooledList` adds one to a cell whose
/// own component does not derive from it.
class PooledCell : public Component {
 public:
  const std::string& GetTemplateName() const { return templateName_; }
  void SetTemplateName(std::string name) { templateName_ = std::move(name); }

 private:
  std::string templateName_;
};

/// The cell source and data source of the `RecyclingList` on its object. A subclass fills the cells
/// in `ProvideData`; idle cells wait on one stack for each template.
class PooledList : public Component, public CellSource, public CellDataSource {
 public:
  /// An idle cell of `CellTemplate`, or a new one.
  SceneObject& GetObject(int index) override;
  /// Calls the cell's handler "ScrollCellReturn", if it has one, and hides it. An object that is
  /// no `PooledCell` is destroyed.
  void ReturnObject(SceneObject& cell) override;

  void Describe(Fields& fields) override;

 protected:
  virtual const ObjectTemplate& CellTemplate() const;

  RecyclingList& ScrollList() const { return Object().Require<RecyclingList>(); }
  /// Shows `count` cells, from the first one on.
  void RefillCells(size_t count);
  /// Replaces every click listener of the cell's button. `listener` ends with this list.
  void SetCellClick(SceneObject& cell, std::function<void()> listener);

  std::shared_ptr<ObjectTemplate> item;  ///< The cells' template.

 private:
  std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> m_Pool_Type;
};

}  // namespace corvane
