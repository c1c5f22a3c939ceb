#pragma once

#include <string>
#include <typeinfo>

namespace corvane {

/// The type's name as written in the source, without "corvane::".
std::string TypeName(const std::type_info& type);

}  // namespace corvane
