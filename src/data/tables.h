#pragma once

#include <span>

#include "data/rows.h"
#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "shell/core/game_entry.h"

// Look-ups in the loaded tables. Rows stay where they are for the whole run. A table that is not
// loaded has no rows.
namespace corvane {

/// In file order.
template <class Row>
std::span<const Row> AllRows() {
  const DataTable<Row>* table = GameEntry::DataTable().Find<Row>();
  return table ? table->Rows() : std::span<const Row>();
}

/// Null when there is none.
template <class Row>
const Row* FindRow(int id) {
  return GameEntry::DataTable().FindRow<Row>(id);
}

/// Throws an `Error` that names the table and the id when there is none.
template <class Row>
const Row& RequireRow(int id) {
  if (const Row* row = FindRow<Row>(id)) return *row;
  Fail("The table of {} has no row {}", TypeName(typeid(Row)), id);
}

/// The first row that `matches`, or null.
template <class Row, class Predicate>
const Row* FirstRow(Predicate matches) {
  const DataTable<Row>* table = GameEntry::DataTable().Find<Row>();
  return table ? table->FindFirst(matches) : nullptr;
}

}  // namespace corvane
