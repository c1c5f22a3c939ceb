/*
 * Checks a baked pack in five passes that share one Inspection, which gathers faults in the order
 * they are found. Each pass runs inside Try, so an error thrown in one becomes a fault and the
 * next pass still runs. An empty result means that no pass found a fault.
 */
#include "bake/check/check.h"

#include <map>
#include <pugixml.hpp>
#include <set>

#include "bake/check/inspection.h"
#include "data/preload_res.h"
#include "engine/core/json.h"
#include "engine/scene/object_template.h"

namespace corvane::bake {
namespace fs = std::filesystem;
namespace {

constexpr uintmax_t kMaxPackBytes = 30'000'000;

void CheckFiles(Inspection& inspection) {
  uintmax_t bytes = 0;
  for (const fs::path& file : FilesBelow(inspection.pack / "Assets")) {
    bytes += fs::file_size(file);
    if (file.extension() != ".json" && file.extension() != ".mat") continue;
    const std::string owner = file.lexically_relative(inspection.pack).string();
    // One Try for each file: a file that fails to parse costs only its own paths.
    inspection.Try(owner, [&] {
      for (const std::string& path : FindAssetPaths(ParseJson(ReadWholeFile(file))))
        inspection.ExpectFile(owner, path);
    });
  }
  inspection.Expect(bytes <= kMaxPackBytes,
                    "the pack holds {} bytes without fonts; the budget is {}", bytes,
                    kMaxPackBytes);
}

void CheckPreloadLists(Inspection& inspection) {
  using namespace Constant::PreLoadRes;
  for (const auto& list : {CommonRes(), CommonFemaleCharacterRes(), CommonMaleCharacterRes(),
                           CommonFemaleCharacterBSRes(), CommonMaleCharacterBSRes()}) {
    for (const ResStruct& record : list) inspection.ExpectFile("preload list", record.AssetPath());
  }
}

void CheckDictionaries(Inspection& inspection) {
  std::map<std::string, std::set<std::string>> keysByFile;
  std::set<std::string> allKeys;
  for (const fs::path& file :
       FilesBelow(inspection.pack / "Assets/Game/UpdateOnLoad/Localization")) {
    pugi::xml_document document;
    document.load_file(file.c_str());
    // Files of one name in different folders share a set. A file without keys still gets an empty
    // one, so it is reported for every key that another file has.
    std::set<std::string>& keys = keysByFile[file.filename().string()];
    for (const pugi::xpath_node& key : document.select_nodes("//@Key"))
      keys.insert(key.attribute().value());
    allKeys.insert(keys.begin(), keys.end());
  }
  for (const auto& [file, keys] : keysByFile) {
    // Each file is held against the union, so no file is the reference: with {A, B} and {A, C},
    // the first lacks C and the second B.
    for (const std::string& key : allKeys)
      inspection.Expect(keys.contains(key), "{} lacks the key {}", file, key);
  }
}

}  // namespace

std::vector<std::string> CheckPack(const fs::path& folder) {
  Inspection inspection{folder};
  for (const auto check :
       {CheckFiles, CheckPreloadLists, CheckDictionaries, CheckTables, CheckAvatars}) {
    inspection.Try("the pack", [&] { check(inspection); });
  }
  return inspection.faults;
}

}  // namespace corvane::bake
