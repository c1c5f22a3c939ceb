/*
 * Throws the `Error` for a null `Ref`, naming its pointer type.
 */
#include "engine/core/ref.h"

#include "engine/core/error.h"

namespace corvane {

void FailNullRef(const std::type_info& pointerType) {
  Fail("used an unset or destroyed {}", TypeName(pointerType));
}

}  // namespace corvane
