#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/database.h"

namespace corvane::devhost {

struct User {
  std::string uid;
  int coins = 1000;
  int sex = 0;  ///< 1 male, 2 female, 0 not chosen yet.
  std::string nickname = {};
  std::string birthday = {};
  std::string phone = {};
  std::string passwordHash = {};
};

/// One line of the book that tests hold the module's payments against.
struct LedgerEntry {
  enum class Kind {
    Charged,      ///< `item` was sold for `coins`.
    Refused,      ///< A purchase that named `item` was turned down.
    SavedUnpaid,  ///< An outfit was stored with `item`, which the user does not own.
    Recharged,    ///< The user bought `coins`.
  };

  std::string uid;
  Kind kind{};
  int item = 0;  ///< An item's or colour card's id, or `Catalogue::kColorWheel`.
  int coins = 0;

  bool operator==(const LedgerEntry&) const = default;
};

/// All that the back-end remembers, in one SQLite file. Safe to use from several threads.
class Store {
 public:
  explicit Store(const std::filesystem::path& file);

  /// Runs `changes` alone and atomically.
  void Transact(const std::function<void()>& changes);

  /// 32 random bytes, drawn the first time `name` is asked for.
  std::string Secret(std::string_view name);
  /// A keyed digest of `text` that only this store can make, in hexadecimal.
  std::string Seal(std::string_view text);

  std::optional<User> FindUser(std::string_view uid);
  /// Whichever dial code `phone` begins with.
  std::optional<User> FindUserByPhone(std::string_view phone);
  std::optional<User> FindUserByNickname(std::string_view nickname);
  void Put(const User& user);
  std::string NextUid();

  /// Gives the user `item`. `buffEnd` is the Unix time at which a buff in use runs out.
  void Grant(std::string_view uid, int item, std::int64_t buffEnd = 0);
  /// None when the user was never given `item`, else the `buffEnd` that it was granted with.
  std::optional<std::int64_t> Holding(std::string_view uid, int item);

  void AddOutfit(std::string_view uid, std::string_view record);
  /// The latest outfit records, newest first; the first is the one in use.
  std::vector<std::string> Outfits(std::string_view uid, int limit);

  /// Gives the name under which `Picture` finds it.
  std::string AddPicture(std::string_view png);
  std::optional<std::string> Picture(std::string_view name);

  void Book(const LedgerEntry& entry);
  /// Oldest first.
  std::vector<LedgerEntry> Ledger();

 private:
  using Row = std::vector<std::string>;
  using Arguments = std::initializer_list<Database::Argument>;

  std::vector<Row> Run(std::string_view sql, Arguments arguments = {});
  std::optional<std::string> First(std::string_view sql, Arguments arguments);
  std::optional<User> FindUserWhere(std::string_view condition, std::string_view value);

  std::recursive_mutex mutex_;
  Database database_;
};

}  // namespace corvane::devhost
