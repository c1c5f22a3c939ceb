/*
 * Keeps named texts in a map in memory and mirrors them in the SQLite table `entries`. The
 * constructor loads the whole table once; from then on reads use `values_` alone, while a write
 * also notes its key in `changed_`. `Save` looks up each noted key and writes or deletes its row,
 * so several writes of one key cost a single row.
 */
#include "engine/io/key_value_store.h"

#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/database.h"

namespace corvane {

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ignored;
  if (!std::filesystem::exists(file_, ignored)) return;
  try {
    Load();
  } catch (const DamagedDatabase& error) {
    LogWarning("Setting a damaged store aside: {}", error.what());
    std::filesystem::rename(file_, file_.string() + ".damaged", ignored);
    // Rows read before the damage showed are marked as changed, so that the next `Save` puts them
    // into a new file at the old path.
    for (const auto& [key, value] : values_) changed_.insert(key);
  } catch (const Error& error) {
    LogWarning("Cannot read stored values: {}", error.what());
  }
}

void KeyValueStore::Load() {
  Database database(file_);
  // A first save that was cut short leaves a file without the table.
  bool hasTable = false;
  database.Run("SELECT 1 FROM sqlite_master WHERE name = 'entries'", {},
               [&](auto) { hasTable = true; });
  if (!hasTable) return;
  database.Run("SELECT key, value FROM entries", {},
               [&](auto row) { values_.emplace(row[0], row[1]); });
}

std::optional<std::string> KeyValueStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  return Find(key).value_or(std::string(fallback));
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  return TryParseInt(GetString(key)).value_or(fallback);
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
  return GetInt(key, fallback ? 1 : 0) != 0;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  // An absent key equals no text, not even an empty one, so an empty text under a new name still
  // counts as a change.
  if (Find(key) == value) return;
  values_.insert_or_assign(std::string(key), value);
  changed_.emplace(key);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  SetString(key, std::to_string(value));
}

void KeyValueStore::Remove(std::string_view key) {
  // The key stays noted after its value is gone: `Save` then finds no value and deletes the row.
  if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

bool KeyValueStore::Save() {
  if (changed_.empty() || file_.empty()) return true;
  try {
    Database database(file_);
    database.Transact([&] {
      database.Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value BLOB)");
      for (const std::string& key : changed_) {
        if (const auto value = Find(key)) {
          database.Run("REPLACE INTO entries VALUES (?, ?)", {key, *value});
        } else {
          database.Run("DELETE FROM entries WHERE key = ?", {key});
        }
      }
    });
  } catch (const Error& error) {
    LogWarning("Cannot store values: {}", error.what());
    return false;
  }
  // Reached only when the transaction went through. After a failure the keys stay noted for the
  // next attempt.
  changed_.clear();
  return true;
}

}  // namespace corvane
