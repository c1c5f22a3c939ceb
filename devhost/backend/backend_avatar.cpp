// The avatar back-end: outfits, history, covers, the shop and the resource address.

#include <utility>
#include <vector>

#include "backend/backend.h"
#include "backend/refusal.h"
#include "engine/core/text.h"
#include "engine/io/digest.h"

namespace corvane::devhost {
namespace {

constexpr int kHistoryLength = 20;

// Turns "10103005,20103005" into two ids. Empty text means no ids, and returns before anything is
// parsed as a number.
std::vector<int> SplitIds(const std::string& text) {
  std::vector<int> ids;
  if (text.empty()) return ids;
  for (const std::string_view id : Split(text, ',')) ids.push_back(ParseInt(id));
  return ids;
}

std::string Decode(const std::string& base64) {
  std::optional<std::string> bytes = DecodeBase64(base64);
  if (!bytes) throw Refusal(Refusal::kBadRequest, "not Base64");
  return std::move(*bytes);
}

// "lastCfg" holds the name of another field, not an outfit: when it is "maleCfg", the outfit is
// decoded from `record["maleCfg"]`. When it is empty no such field is found, and the result is an
// empty object.
Json OutfitOf(const Json& record) {
  const std::string encoded = record.value(record.value("lastCfg", ""), "");
  return encoded.empty() ? Json::object() : ParseJson(Decode(encoded));
}

}  // namespace

// The short names get a common prefix, so "buyDress" is called as "veltrin/v1/virtual/buyDress".
// The lambdas read `uid_` when they run, not when they are added, and so follow a change of user.
// `userConfigs` and `historyConfigs` take the user from the request instead, which lets one user
// see another's outfits.
void Backend::AddAvatarOperations() {
  const auto add = [this](const char* name, Operation operation) {
    operations_[std::string("veltrin/v1/virtual/") + name] = std::move(operation);
  };
  add("userConfigs", [this](const Json& in) { return CurrentRecord(Required(in, "uid")); });
  add("historyConfigs",
      [this](const Json& in) { return OutfitRecords(Required(in, "userid"), kHistoryLength); });
  add("setConfigs", [this](const Json& in) {
    SaveOutfit(Required(in, "content"));
    return Json::object();
  });
  add("getConfigs", [this](const Json&) {
    return Json{{"basic", CurrentRecord(uid_)}, {"panels", ShopOf(uid_).Panels()}};
  });
  add("buyDress", [this](const Json& in) {
    return Json{{"buffinfo", ShopOf(uid_).Sell(SplitIds(Required(in, "dress_ids")))}};
  });
  add("color_card_list", [this](const Json&) { return ShopOf(uid_).ColorCards(); });
  add("magic_cube", [this](const Json&) { return ShopOf(uid_).ColorWheel(); });
  // The colour wheel is sold like any item, as a list of one id.
  add("open_diy_color_card", [this](const Json&) {
    ShopOf(uid_).Sell({&Catalogue::kColorWheel, 1});
    return Json::object();
  });
  add("get_resources", [this](const Json&) {
    // Published before the reply gives out the address.
    resources_.Publish();
    return Json{{"path", Url() + "/resources/AndroidVersion.txt"}};
  });
  // This api has no prefix, so it bypasses `add`.
  operations_["uploadImage"] = [this](const Json& in) { return Upload(in); };
}

Json Backend::SavedOutfit(const std::string& uid) { return OutfitOf(CurrentRecord(uid)); }

// A shop is made for each use, which gives it the current time, cut to whole seconds.
Shop Backend::ShopOf(std::string uid) {
  return {catalogue_, store_, std::move(uid), static_cast<std::int64_t>(now_)};
}

// Covers on this server are stored as a path such as "/covers/abc" and get the current address
// here, the reverse of what `SaveOutfit` does. The buff time is worked out on each read because it
// runs down with the clock. Starting from an array makes a user without outfits give `[]`, not
// null.
Json Backend::OutfitRecords(const std::string& uid, int limit) {
  Json records = Json::array();
  for (const std::string& text : store_.Outfits(uid, limit)) {
    Json record = ParseJson(text);
    const std::string cover = record["coverImg"];
    if (cover.starts_with('/')) record["coverImg"] = Url() + cover;
    record["extend"] = {{"buff_max_countdown", ShopOf(uid).BuffTime(OutfitOf(record))}};
    records.push_back(std::move(record));
  }
  return records;
}

// A user who has saved nothing gets the same fields with empty values, which `OutfitOf` reads as
// an empty object.
Json Backend::CurrentRecord(const std::string& uid) {
  const Json records = OutfitRecords(uid, 1);
  if (!records.empty()) return records[0];
  return {{"femaleCfg", ""},
          {"maleCfg", ""},
          {"lastCfg", ""},
          {"coverImg", ""},
          {"extend", {{"buff_max_countdown", 0}}}};
}

// A cover on this server is stored without the server's address, and a cover that is no text is
// stored as empty. The slash in the compared prefix keeps an address ending in port 80 from
// matching one with port 8080.
void Backend::SaveOutfit(const std::string& content) {
  Json record = ParseJson(content);
  const Json cover = record.value("coverImg", Json());
  std::string address = cover.is_string() ? cover.get<std::string>() : "";
  // The port is another in the next run.
  if (address.starts_with(Url() + "/")) address.erase(0, Url().size());
  record["coverImg"] = address;
  store_.Transact([&] {
    // The audit precedes the insertion, so an outfit that it refuses by throwing is not added.
    ShopOf(uid_).Audit(OutfitOf(record));
    store_.AddOutfit(uid_, record.dump());
  });
}

Json Backend::Upload(const Json& parameters) {
  const std::string picture = Decode(Required(parameters, "imageBytes"));
  if (!picture.starts_with("\x89PNG")) throw Refusal(Refusal::kBadRequest, "not a PNG picture");
  // Braced lists are evaluated from left to right, so a missing "from" is refused before the
  // picture is stored.
  return {{"from", Required(parameters, "from")},
          {"url", Url() + "/covers/" + store_.AddPicture(picture)}};
}

}  // namespace corvane::devhost
