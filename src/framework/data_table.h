#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/text.h"
#include "engine/core/user_data.h"

namespace corvane {

/// One row of a table. A parser that throws or returns false fails the whole table.
class DataRow {
 public:
  virtual ~DataRow() = default;

  /// Unique within the table.
  virtual int Id() const = 0;
  /// From one line of the text form, without its line end.
  virtual bool ParseDataRow(std::string_view text, const UserData& userData) = 0;
  /// From one record of the byte form.
  virtual bool ParseDataRow(ByteSpan bytes, const UserData& userData) = 0;
};

/// What all tables share, whatever their row class.
class DataTableBase {
 public:
  virtual ~DataTableBase() = default;

  /// A row for each line that is not empty and does not begin with "#". A failure names the line.
  void ParseText(std::string_view text, const UserData& userData = {});
  /// A row for each record: a 7-bit encoded length and that many bytes.
  void ParseBytes(ByteSpan bytes, const UserData& userData = {});

  bool Has(int id) const { return indexById_.contains(id); }

 protected:
  virtual DataRow& AppendRow() = 0;

  std::unordered_map<int, std::size_t> indexById_;

 private:
  template <class Source>
  void AddRow(Source source, const UserData& userData);
};

/// Rows in file order. Once loaded they stay where they are for the whole run.
template <class Row>
class DataTable final : public DataTableBase {
 public:
  std::span<const Row> Rows() const { return rows_; }

  /// Null when there is none.
  const Row* Find(int id) const {
    const auto found = indexById_.find(id);
    return found == indexById_.end() ? nullptr : &rows_[found->second];
  }

  /// The first row that `matches`, or null.
  template <class Predicate>
  const Row* FindFirst(Predicate matches) const {
    for (const Row& row : rows_) {
      if (matches(row)) return &row;
    }
    return nullptr;
  }

  template <class Predicate>
  std::vector<const Row*> FindAll(Predicate matches) const {
    std::vector<const Row*> found;
    for (const Row& row : rows_) {
      if (matches(row)) found.push_back(&row);
    }
    return found;
  }

 private:
  DataRow& AppendRow() override { return rows_.emplace_back(); }

  std::vector<Row> rows_;
};

}  // namespace corvane
