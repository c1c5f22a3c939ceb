#include "shell/core/owed_outfits.h"

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "shell/core/game_entry.h"
#include "shell/core/meta_log.h"

namespace corvane {
namespace {

constexpr std::string_view kFileName = "Saves.db";

std::string ToText(const OwedOutfits::Outfit& outfit) {
  Json json = {{"gender", static_cast<int>(outfit.gender)},
               {"outfit", outfit.outfitJson},
               {"record", outfit.record},
               {"posted", outfit.posted}};
  if (outfit.vid) json["vid"] = *outfit.vid;
  return WriteJson(json);
}

OwedOutfits::Outfit FromText(std::string_view text) {
  const Json json = ParseJson(text);
  OwedOutfits::Outfit outfit{static_cast<UserGender>(JsonToInt(json.at("gender"))),
                             JsonToText(json.at("outfit")), JsonToText(json.at("record"))};
  if (const Json* vid = FindMember(json, "vid")) outfit.vid = JsonToText(*vid);
  for (const Json& key : json.at("posted")) outfit.posted.push_back(JsonToText(key));
  const bool known = outfit.gender == UserGender::Male || outfit.gender == UserGender::Famale;
  if (!known || outfit.record.empty()) throw Error("an owed save without its gender or record");
  outfit.fromEarlierRun = true;
  return outfit;
}

}  // namespace

const OwedOutfits::Outfit* OwedOutfits::Find(std::string_view uid) const {
  auto found = known_.find(uid);
  if (found == known_.end()) {
    std::optional<Outfit> stored;
    if (const std::optional<std::string> text = File().Find(uid)) {
      try {
        stored = FromText(*text);
      } catch (const std::exception& error) {
        MetaLog::Log(fmt::format("{} holds an unreadable save of {}, which is dropped: {}",
                                 kFileName, uid, error.what()),
                     LogType::Warning);
      }
    }
    found = known_.emplace(std::string(uid), std::move(stored)).first;
  }
  return found->second ? &*found->second : nullptr;
}

void OwedOutfits::Set(const std::string& uid, Outfit outfit) {
  // Without its record a save cannot be posted again in a later run.
  Write(uid, outfit.record.empty() ? nullptr : &outfit);
  known_.insert_or_assign(uid, std::move(outfit));
}

void OwedOutfits::Erase(const std::string& uid) {
  Write(uid, nullptr);
  known_.insert_or_assign(uid, std::nullopt);
}

KeyValueStore& OwedOutfits::File() const {
  if (!file_) file_.emplace(GameEntry::Base().DataFolder() / kFileName);
  return *file_;
}

void OwedOutfits::Write(const std::string& uid, const Outfit* outfit) {
  outfit ? File().SetString(uid, ToText(*outfit)) : File().Remove(uid);
  File().Save();
}

}  // namespace corvane
