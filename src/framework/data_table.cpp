#include "framework/data_table.h"

#include <algorithm>
#include <exception>

#include "engine/core/error.h"

namespace corvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Removes the first line and its end from `text`.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
  return line;
}

/// Removes the first record and its length from `bytes`.
ByteSpan TakeRecord(ByteSpan& bytes) {
  std::size_t length = 0;
  for (int shift = 0, more = 1; more; shift += 7) {
    if (bytes.empty() || shift > 28) Fail("its length is invalid");
    length |= std::size_t{bytes.front() & 0x7Fu} << shift;
    more = bytes.front() & 0x80;
    bytes = bytes.subspan(1);
  }
  if (length > bytes.size()) Fail("it is truncated");
  const ByteSpan record = bytes.first(length);
  bytes = bytes.subspan(length);
  return record;
}

}  // namespace

template <class Source>
void DataTableBase::AddRow(Source source, const UserData& userData) {
  DataRow& row = AppendRow();
  if (!row.ParseDataRow(source, userData)) Fail("it is not a row");
  if (!indexById_.emplace(row.Id(), indexById_.size()).second)
    Fail("the Id {} is repeated", row.Id());
}

void DataTableBase::ParseText(std::string_view text, const UserData& userData) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = TakeLine(text);
    try {
      if (!line.empty() && !line.starts_with('#')) AddRow(line, userData);
    } catch (const std::exception& error) {
      Fail("the row in line {}: {}", number, error.what());
    }
  }
}

void DataTableBase::ParseBytes(ByteSpan bytes, const UserData& userData) {
  for (int number = 1; !bytes.empty(); ++number) {
    try {
      AddRow(TakeRecord(bytes), userData);
    } catch (const std::exception& error) {
      Fail("row {}: {}", number, error.what());
    }
  }
}

}  // namespace corvane
