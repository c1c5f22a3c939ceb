#pragma once

#include <string_view>

namespace corvane::MetaCommon {

/// Whether the County table puts the country in the ME area. Letter case is ignored.
bool isCounrtyInME(std::string_view counrtyCode);

}  // namespace corvane::MetaCommon
