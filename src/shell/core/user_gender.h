#pragma once

namespace corvane {

enum class UserGender {
  Unkonw = 0,  ///< Still to be learnt; scene changes wait until it is known.
  Male = 1,
  Famale = 2,
  Common = 3,    ///< Data that serves both genders; never a user's gender.
  Undefine = 5,  ///< The stored gender has not been read yet.
};

}  // namespace corvane
