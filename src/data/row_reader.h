#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/math.h"

namespace corvane {

/// Reads a row's values one after the other, from its text form or its byte form.
class RowReader {
 public:
  template <class... Fields>
  void operator()(Fields&... fields) {
    (Read(fields), ...);
  }

 protected:
  ~RowReader() = default;

 private:
  virtual void Read(int& value) = 0;
  virtual void Read(uint8_t& value) = 0;
  virtual void Read(bool& value) = 0;
  virtual void Read(float& value) = 0;
  virtual void Read(std::string& value) = 0;
  virtual void Read(Vec3& value) = 0;

  template <class Enum>
  requires std::is_enum_v<Enum>
  void Read(Enum& value) {
    int number = 0;
    Read(number);
    value = static_cast<Enum>(number);
  }
};

}  // namespace corvane
