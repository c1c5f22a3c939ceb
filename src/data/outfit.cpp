/*
 * Turns outfits and the back-end's outfit record into JSON and back, and builds the default
 * outfit. A stored outfit is JSON wrapped in Base64 inside one of the two gender fields, and
 * `lastCfg` says which field counts. Reading unwraps the Base64, parses the JSON and fills the
 * entries; writing runs the other way. Unreadable text is logged and ends as null or an empty
 * string, so callers test for that instead of catching an `Error`.
 */
#include "data/outfit.h"

#include <utility>

#include "data/area.h"
#include "data/base_human.h"
#include "data/json_record.h"
#include "data/tables.h"
#include "engine/io/digest.h"
#include "shell/core/meta_log.h"

namespace corvane {
namespace {

constexpr std::string_view kMaleCfg = "maleCfg";
constexpr std::string_view kFemaleCfg = "femaleCfg";

// Bad Base64 comes back as an empty string, which `FromJson` turns into null without logging a
// second time.
std::string DecodeOutfit(std::string_view stored) {
  std::optional<std::string> outfitJson = DecodeBase64(stored);
  if (!outfitJson) MetaLog::LogError("A stored outfit is ignored: it is not Base64");
  return std::move(outfitJson).value_or("");
}

}  // namespace

PinchSelectData::PinchSelectData(Constant::NodeType nodeType, Constant::SubNodeType subNodeType,
                                 int itemId, std::optional<std::string> color, UserGender gender,
                                 bool isSelecte, Constant::ColorSource source, bool enable,
                                 int isOpenMask)
    : NodeType(nodeType),
      subNodeType(subNodeType),
      isOpenMask(isOpenMask),
      decID(itemId),
      decColor(std::move(color)),
      colorSource(source),
      isEnable(enable),
      gender(gender),
      isSelecte(isSelecte) {}

// The sub-slot, colour source and flags do not count. An entry fresh from JSON still has slot -1,
// so fill its slot before comparing it with a catalogue entry.
bool PinchSelectData::Equals(const std::shared_ptr<const PinchSelectData>& other) const {
  return other && NodeType == other->NodeType && decID == other->decID &&
         decColor == other->decColor;
}

std::shared_ptr<PinchSelectData> PinchSelectData::Clone() const {
  return std::make_shared<PinchSelectData>(*this);
}

std::shared_ptr<UserWearingData> UserWearingData::FromJson(std::string_view outfitJson) {
  if (outfitJson.empty()) return nullptr;
  try {
    // JSON null passes through `ReadRecord` as a null pointer without an error, so nothing is
    // logged for it.
    return ReadRecord<UserWearingData>(ParseJson(outfitJson));
  } catch (const Error& error) {
    MetaLog::LogError(fmt::format("A stored outfit is ignored: {}", error.what()));
    return nullptr;
  }
}

std::shared_ptr<UserWearingData> UserWearingData::FromBase64(std::string_view stored) {
  return FromJson(DecodeOutfit(stored));
}

std::string UserWearingData::ToJson() const { return WriteJson(MakeJson(*this)); }

void UserWearingData::addDefaultDecs(UserGender userGender, bool useBSModel,
                                     std::string_view countryCode) {
  using namespace Constant;
  const bool isMEArea = MetaCommon::isCounrtyInME(countryCode);
  // Both branches are functions; the chosen one is called in the loop below. A gender other than
  // `Famale` gets the male list.
  const auto baseList =
      userGender == UserGender::Famale ? BaseHuman::FemaleBaseList : BaseHuman::MaleBaseList;
  for (const int id : baseList(useBSModel, isMEArea)) {
    const DRCharacterDec& row = RequireRow<DRCharacterDec>(id);
    // The colour is an empty string, not an absent one, and `Equals` tells the two apart. Entries
    // are appended, so calling this on a filled outfit keeps the old ones in front.
    decList.push_back(std::make_shared<PinchSelectData>(
        row.NodeType, row.SubNodeType, id, "", userGender, true, ColorSource::CSSelect, true, 0));
  }
  bgImageID = BaseHuman::GetBaseDecration(NodeType::BACKGROUND, userGender, isMEArea, false);
}

WearingData WearingData::ForOutfit(UserGender gender, std::string_view outfitJson,
                                   std::string coverImg) {
  const bool male = gender == UserGender::Male;
  // The other gender's field stays empty, so the record carries one outfit only.
  WearingData record;
  (male ? record.maleCfg : record.femaleCfg) = EncodeBase64(outfitJson);
  record.lastCfg = male ? kMaleCfg : kFemaleCfg;
  record.coverImg = std::move(coverImg);
  return record;
}

std::string WearingData::ToJson() const { return WriteJson(MakeJson(*this)); }

UserGender WearingData::GetGender(UserGender defaultGender) const {
  if (lastCfg == kMaleCfg) return UserGender::Male;
  return lastCfg == kFemaleCfg ? UserGender::Famale : defaultGender;
}

std::string WearingData::GetWearingData() const {
  if (lastCfg != kMaleCfg && lastCfg != kFemaleCfg) return {};
  std::string outfitJson = DecodeOutfit(lastCfg == kMaleCfg ? maleCfg : femaleCfg);
  // Parsing is only a check here: the decoded text itself is returned, so members that
  // `UserWearingData` does not know survive. The text "null" gives an empty string.
  return UserWearingData::FromJson(outfitJson) ? outfitJson : std::string();
}

std::string WearingData::RecordKey() const {
  // `lastCfg` is hashed along with the field, so the same Base64 under "maleCfg" and "femaleCfg"
  // gives two different keys.
  const std::string_view cfg = lastCfg == kMaleCfg ? maleCfg : femaleCfg;
  return ToHex(Sha256(WriteJson(Json::array({lastCfg, cfg}))));
}

std::shared_ptr<WearingData> WearingData::clone() const {
  auto copy = std::make_shared<WearingData>(*this);
  // `index` is kept. The members are plain values, so changing the copy leaves this record alone.
  copy->extend.reset();
  copy->isSelected = false;
  return copy;
}

}  // namespace corvane
