#pragma once

#include <string_view>

#include "framework/data_table.h"

namespace corvane {

class RowReader;

/// The layout that all tables share. A line holds tab-separated columns: one that is ignored, the
/// id, a comment, then the fields. The byte form holds the id and the fields. A malformed row
/// throws an `Error` that names the column.
class TableRow : public DataRow {
 public:
  int Id() const final { return id_; }
  bool ParseDataRow(std::string_view text, const UserData& userData) final;
  bool ParseDataRow(ByteSpan bytes, const UserData& userData) final;

  /// Reads the fields after the id, in column order.
  virtual void ReadFields(RowReader& read) = 0;
  virtual bool HasCommentColumn() const { return true; }

 private:
  int id_ = 0;
};

}  // namespace corvane
