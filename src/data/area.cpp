/*
 * Searches the County table for an ME row with the given code; an empty code is refused without a
 * search.
 */
#include "data/area.h"

#include "data/tables.h"
#include "engine/core/text.h"

namespace corvane {

bool MetaCommon::isCounrtyInME(std::string_view counrtyCode) {
  return !counrtyCode.empty() && FirstRow<DRCounty>([&](const DRCounty& row) {
    return row.Area == "ME" && EqualsIgnoringCase(row.CountyrCode, counrtyCode);
  });
}

}  // namespace corvane
