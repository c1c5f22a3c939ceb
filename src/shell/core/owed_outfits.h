#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/key_value_store.h"
#include "shell/core/user_gender.h"

namespace corvane {

/// The outfit saves that the back-end may not hold yet, by uid. Those that can be posted again
/// outlast the run in `Saves.db` in the data folder, written whole at every change, since a save
/// that the user has been told is stored must survive the process being killed.
class OwedOutfits {
 public:
  struct Outfit {
    UserGender gender = UserGender::Unkonw;
    std::string outfitJson;
    std::string record;  ///< The record to post again; empty while its picture is on its way.
    std::optional<std::string> vid;
    /// Tell the records posted for the user meanwhile (`WearingData::RecordKey`), oldest first.
    std::vector<std::string> posted;
    /// Read from an earlier run's file: it stands for nothing until the back-end's record has been
    /// checked against `posted`.
    bool fromEarlierRun = false;
  };

  /// Null when nothing is owed to `uid`.
  const Outfit* Find(std::string_view uid) const;
  void Set(const std::string& uid, Outfit outfit);
  void Erase(const std::string& uid);

 private:
  KeyValueStore& File() const;
  void Write(const std::string& uid, const Outfit* outfit);

  mutable std::map<std::string, std::optional<Outfit>, std::less<>> known_;  // Read so far.
  mutable std::optional<KeyValueStore> file_;
};

}  // namespace corvane
