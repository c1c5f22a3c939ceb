#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "engine/core/user_data.h"
#include "engine/scene/component.h"
#include "framework/data_table.h"
#include "framework/event_bus.h"

namespace corvane {

struct DataTableLoaded {
  std::string assetPath;
  UserData userData;
};

struct DataTableLoadFailed {
  std::string assetPath;
  std::string errorMessage;  ///< Names the file, and the row where there is one.
  UserData userData;
};

/// The loaded tables, by row class and, where one class backs several tables, by name.
class DataTables : public Component {
 public:
  explicit DataTables(const EventBus& events) : events_(events) {}

  /// Reads the byte form from a path that ends in ".bytes", else the text form. One of the two
  /// events follows after this call has returned; the table exists only after a success.
  template <class Row>
  void Load(const std::string& assetPath, UserData userData = {}, std::string name = {}) {
    Read({&typeid(Row), std::move(name), std::make_shared<DataTable<Row>>()}, assetPath,
         std::move(userData));
  }

  /// Adds a table from its text form at once. Throws for a bad row.
  template <class Row>
  void AddFromText(std::string_view text, std::string name = {}) {
    auto table = std::make_shared<DataTable<Row>>();
    table->ParseText(text);
    entries_.push_back({&typeid(Row), std::move(name), std::move(table)});
  }

  /// Null until it is loaded. Of a table loaded twice, the later one.
  template <class Row>
  const DataTable<Row>* Find(std::string_view name = {}) const {
    return static_cast<const DataTable<Row>*>(FindTable(typeid(Row), name));
  }

  /// Throws when it is not loaded.
  template <class Row>
  const DataTable<Row>& Get(std::string_view name = {}) const {
    if (const auto* table = Find<Row>(name)) return *table;
    Fail("the table of {} is not loaded", TypeName(typeid(Row)));
  }

  /// Null when the table has no such row, or is not loaded.
  template <class Row>
  const Row* FindRow(int id) const {
    const auto* table = Find<Row>();
    return table ? table->Find(id) : nullptr;
  }

 private:
  struct Entry {
    const std::type_info* rowType;
    std::string name;
    std::shared_ptr<DataTableBase> table;
  };

  void Read(Entry entry, const std::string& assetPath, UserData userData);
  const DataTableBase* FindTable(const std::type_info& rowType, std::string_view name) const;

  const EventBus& events_;
  std::vector<Entry> entries_;
};

}  // namespace corvane
