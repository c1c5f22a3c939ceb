#include "backend/store.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "engine/io/digest.h"

namespace corvane::devhost {
namespace {

constexpr std::string_view kTables[] = {
    "secrets (name TEXT PRIMARY KEY, value TEXT)",
    "users (uid TEXT PRIMARY KEY, coins INT, sex INT, nickname TEXT, birthday TEXT, phone TEXT,"
    " password_hash TEXT)",
    "holdings (uid TEXT, item INT, buff_end INT, PRIMARY KEY (uid, item))",
    "outfits (uid TEXT, record TEXT)",
    "pictures (name TEXT PRIMARY KEY, png BLOB)",
    "ledger (uid TEXT, kind INT, item INT, coins INT)",
};

}  // namespace

Store::Store(const std::filesystem::path& file) : database_(file) {
  Run("PRAGMA synchronous = OFF");
  for (const std::string_view table : kTables) {
    Run(fmt::format("CREATE TABLE IF NOT EXISTS {}", table));
  }
}

void Store::Transact(const std::function<void()>& changes) {
  const std::scoped_lock lock(mutex_);
  database_.Transact(changes);
}

std::string Store::Secret(std::string_view name) {
  const std::scoped_lock lock(mutex_);
  if (auto known = First("SELECT value FROM secrets WHERE name = ?", {name})) return *known;
  std::string secret(32, '\0');
  std::random_device random;
  std::ranges::generate(secret, [&] { return static_cast<char>(random()); });
  Run("INSERT INTO secrets VALUES (?, ?)", {name, secret});
  return secret;
}

std::string Store::Seal(std::string_view text) { return ToHex(HmacSha256(Secret("seal"), text)); }

std::optional<User> Store::FindUser(std::string_view uid) { return FindUserWhere("uid = ?", uid); }

std::optional<User> Store::FindUserByPhone(std::string_view phone) {
  return FindUserWhere("phone != '' AND substr(?, -length(phone)) = phone", phone);
}

std::optional<User> Store::FindUserByNickname(std::string_view nickname) {
  return FindUserWhere("nickname != '' AND nickname = ? COLLATE NOCASE", nickname);
}

void Store::Put(const User& user) {
  Run("REPLACE INTO users VALUES (?, ?, ?, ?, ?, ?, ?)",
      {user.uid, user.coins, user.sex, user.nickname, user.birthday, user.phone,
       user.passwordHash});
}

std::string Store::NextUid() {
  return First("SELECT max(2000, max(CAST(uid AS INT))) + 1 FROM users", {}).value();
}

void Store::Grant(std::string_view uid, int item, std::int64_t buffEnd) {
  Run("REPLACE INTO holdings VALUES (?, ?, ?)", {uid, item, buffEnd});
}

std::optional<std::int64_t> Store::Holding(std::string_view uid, int item) {
  const auto end = First("SELECT buff_end FROM holdings WHERE uid = ? AND item = ?", {uid, item});
  return end ? std::optional<std::int64_t>(std::stoll(*end)) : std::nullopt;
}

void Store::AddOutfit(std::string_view uid, std::string_view record) {
  Run("INSERT INTO outfits VALUES (?, ?)", {uid, record});
}

std::vector<std::string> Store::Outfits(std::string_view uid, int limit) {
  std::vector<std::string> records;
  for (Row& row :
       Run("SELECT record FROM outfits WHERE uid = ? ORDER BY rowid DESC LIMIT ?", {uid, limit})) {
    records.push_back(std::move(row[0]));
  }
  return records;
}

std::string Store::AddPicture(std::string_view png) {
  const std::string name = ToHex(Md5(png)) + ".png";
  Run("REPLACE INTO pictures VALUES (?, ?)", {name, png});
  return name;
}

std::optional<std::string> Store::Picture(std::string_view name) {
  return First("SELECT png FROM pictures WHERE name = ?", {name});
}

void Store::Book(const LedgerEntry& entry) {
  Run("INSERT INTO ledger VALUES (?, ?, ?, ?)",
      {entry.uid, static_cast<int>(entry.kind), entry.item, entry.coins});
}

std::vector<LedgerEntry> Store::Ledger() {
  std::vector<LedgerEntry> entries;
  for (const Row& row : Run("SELECT * FROM ledger ORDER BY rowid")) {
    entries.push_back({row[0], static_cast<LedgerEntry::Kind>(std::stoi(row[1])), std::stoi(row[2]),
                       std::stoi(row[3])});
  }
  return entries;
}

std::vector<Store::Row> Store::Run(std::string_view sql, Arguments arguments) {
  const std::scoped_lock lock(mutex_);
  std::vector<Row> rows;
  database_.Run(sql, arguments, [&](auto row) { rows.emplace_back(row.begin(), row.end()); });
  return rows;
}

std::optional<std::string> Store::First(std::string_view sql, Arguments arguments) {
  std::vector<Row> rows = Run(sql, arguments);
  return rows.empty() ? std::nullopt : std::optional(std::move(rows[0][0]));
}

std::optional<User> Store::FindUserWhere(std::string_view condition, std::string_view value) {
  const auto rows = Run(fmt::format("SELECT * FROM users WHERE {}", condition), {value});
  if (rows.empty()) return std::nullopt;
  const Row& row = rows[0];
  return User{row[0], std::stoi(row[1]), std::stoi(row[2]), row[3], row[4], row[5], row[6]};
}

}  // namespace corvane::devhost
