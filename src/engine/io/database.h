#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/error.h"

struct sqlite3;

namespace corvane {

/// The file is not a database, or a damaged one; trying again will not help.
class DamagedDatabase : public Error {
 public:
  using Error::Error;
};

/// An open SQLite file. Every operation fails with an error that names the file.
class Database {
 public:
  /// Texts are bound as they are, so they may hold any bytes.
  using Argument = std::variant<std::int64_t, std::string_view>;
  /// The columns of one result row as text, valid during the call.
  using RowReader = std::function<void(std::span<const std::string_view>)>;

  /// Creates the file and its folder when they are missing. A write-protected file opens for
  /// reading.
  explicit Database(std::filesystem::path file);

  /// Runs one statement, with `arguments` in the places of its question marks.
  void Run(std::string_view sql, std::initializer_list<Argument> arguments = {},
           const RowReader& onRow = {});

  /// Stores all that `changes` does, or nothing of it when it fails.
  void Transact(const std::function<void()>& changes);

 private:
  void Check(int status) const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace corvane
