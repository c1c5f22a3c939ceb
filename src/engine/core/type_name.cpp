/*
 * Demangles a type's name and drops each "corvane::" in it, also inside template arguments.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/text.h"

namespace corvane {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence `free`; on failure it returns null and the mangled
  // name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return ReplaceAll(name ? name.get() : type.name(), "corvane::", "");
}

}  // namespace corvane
