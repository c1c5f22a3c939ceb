/*
 * Lets a gender that arrives as text be read as a number.
 */
#include "shell/link/profile_replies.h"

#include "engine/core/text.h"

namespace corvane {

int UserInfoModel::getGender() const { return TryParseInt(sex).value_or(0); }

}  // namespace corvane
