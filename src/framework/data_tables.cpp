#include "framework/data_tables.h"

#include <optional>
#include <ranges>

#include "framework/data_loading.h"

namespace corvane {

void DataTables::Read(Entry entry, const std::string& assetPath, UserData userData) {
  const auto parse = [=, this](ByteSpan content) {
    if (assetPath.ends_with(".bytes")) {
      entry.table->ParseBytes(content, userData);
    } else {
      entry.table->ParseText(AsText(content), userData);
    }
    entries_.push_back(entry);
  };
  LoadAndParse(*this, assetPath, parse, [=, this](const std::optional<std::string>& error) {
    if (error) return events_.Fire(DataTableLoadFailed{assetPath, *error, userData});
    events_.Fire(DataTableLoaded{assetPath, userData});
  });
}

const DataTableBase* DataTables::FindTable(const std::type_info& rowType,
                                           std::string_view name) const {
  for (const Entry& entry : entries_ | std::views::reverse) {
    if (*entry.rowType == rowType && entry.name == name) return entry.table.get();
  }
  return nullptr;
}

}  // namespace corvane
