#pragma once

#include <vector>

#include "data/constant.h"
#include "shell/core/user_gender.h"

/// The default-avatar rules, read from the CharacterDec table on every call. `useBSModel` picks the
/// body that face tracking can drive; `isMEArea` is `MetaCommon::isCounrtyInME` of the country.
namespace corvane::Constant::BaseHuman {

/// The default item of one slot, or 0 when there is none.
int GetBaseDecration(NodeType nodeType, UserGender userGender, bool isMEArea, bool useBSModel);

/// The ids of a default outfit. A slot may come more than once; the later item is the one to wear.
std::vector<int> MaleBaseList(bool useBSModel, bool isMEArea);
std::vector<int> FemaleBaseList(bool useBSModel, bool isMEArea);

}  // namespace corvane::Constant::BaseHuman
