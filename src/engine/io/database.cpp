#include "engine/io/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <system_error>
#include <utility>
#include <vector>

namespace corvane {
namespace {

constexpr int kBusyWaitMilliseconds = 200;

int Bind(sqlite3_stmt* statement, int place, const Database::Argument& argument) {
  if (const auto* number = std::get_if<std::int64_t>(&argument)) {
    return sqlite3_bind_int64(statement, place, *number);
  }
  const auto text = std::get<std::string_view>(argument);
  return sqlite3_bind_text64(statement, place, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

std::string_view Column(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

}  // namespace

Database::Database(std::filesystem::path file)
    : file_(std::move(file)), connection_(nullptr, sqlite3_close) {
  std::error_code reportedByOpen;
  std::filesystem::create_directories(file_.parent_path(), reportedByOpen);
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(file_.c_str(), &connection);
  connection_.reset(connection);
  Check(status);
  sqlite3_busy_timeout(connection, kBusyWaitMilliseconds);
  // A deleted credential must not linger in a free page.
  Run("PRAGMA secure_delete = ON");
}

void Database::Run(std::string_view sql, std::initializer_list<Argument> arguments,
                   const RowReader& onRow) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                           nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int place = 0;
  for (const Argument& argument : arguments) Check(Bind(statement, ++place, argument));

  std::vector<std::string_view> row;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    row.clear();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
    if (onRow) onRow(row);
  }
  Check(status);
}

void Database::Transact(const std::function<void()>& changes) {
  Run("BEGIN IMMEDIATE");
  try {
    changes();
    Run("COMMIT");
  } catch (...) {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  const auto message = fmt::format("{}: {}", file_.string(), sqlite3_errmsg(connection_.get()));
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamagedDatabase(message);
  throw Error(message);
}

}  // namespace corvane
