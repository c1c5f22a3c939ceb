/*
 * Builds the default look of an avatar from the CharacterDec rows that carry the gender and a
 * default bit of the region. A body is picked from four fixed ids, while other slots are answered
 * by a table search. Both list functions share one builder, which gathers ids in wearing order and
 * leaves out the body variant that was not asked for.
 */
#include "data/base_human.h"

#include <algorithm>
#include <cstdint>

#include "data/tables.h"

namespace corvane::Constant::BaseHuman {
namespace {

constexpr int male_body_body_base_low = 10101001;
constexpr int male_body_body_base = 10101002;
constexpr int female_body_body_base_low = 20101001;
constexpr int female_body_body_base = 20101002;
constexpr uint8_t US_DEFAULT = 1;
constexpr uint8_t ME_DEFAULT = 10;  // Decimal, so the bits 2 and 8: existing tables rely on it.

int BaseBody(UserGender gender, bool useBSModel) {
  if (gender == UserGender::Famale) {
    return useBSModel ? female_body_body_base : female_body_body_base_low;
  }
  return useBSModel ? male_body_body_base : male_body_body_base_low;
}

bool IsDefault(const DRCharacterDec& row, UserGender gender, bool isMEArea) {
  // One common bit is enough: with the ME mask 10, a Default of 2, 8 or 3 passes, while 1 or 4
  // does not.
  return row.Gender == gender && (row.Default & (isMEArea ? ME_DEFAULT : US_DEFAULT)) != 0;
}

std::vector<int> BaseList(UserGender gender, bool useBSModel, bool isMEArea) {
  std::vector<int> ids;
  if (isMEArea) {
    // US tops and bottoms go in first, so that ME items of the same slot come later and win.
    for (const DRCharacterDec& row : AllRows<DRCharacterDec>()) {
      const bool topOrBottom = row.NodeType == NodeType::TOP || row.NodeType == NodeType::BOTTOM;
      if (topOrBottom && IsDefault(row, gender, false)) ids.push_back(row.Id());
    }
  }
  const int unusedBody = BaseBody(gender, !useBSModel);
  for (const DRCharacterDec& row : AllRows<DRCharacterDec>()) {
    if (!IsDefault(row, gender, isMEArea) || row.Id() == unusedBody) continue;
    // A row with Default 3 passes both scans; it keeps its earlier place and is not added twice.
    if (std::ranges::find(ids, row.Id()) == ids.end()) ids.push_back(row.Id());
  }
  return ids;
}

}  // namespace

int GetBaseDecration(NodeType nodeType, UserGender userGender, bool isMEArea, bool useBSModel) {
  if (nodeType == NodeType::BODY) return BaseBody(userGender, useBSModel);
  const DRCharacterDec* found = FirstRow<DRCharacterDec>([&](const DRCharacterDec& row) {
    return row.NodeType == nodeType && IsDefault(row, userGender, isMEArea);
  });
  return found ? found->Id() : 0;
}

std::vector<int> MaleBaseList(bool useBSModel, bool isMEArea) {
  return BaseList(UserGender::Male, useBSModel, isMEArea);
}

std::vector<int> FemaleBaseList(bool useBSModel, bool isMEArea) {
  return BaseList(UserGender::Famale, useBSModel, isMEArea);
}

}  // namespace corvane::Constant::BaseHuman
