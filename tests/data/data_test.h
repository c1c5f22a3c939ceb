#pragma once

#include "data/data_components.h"
#include "shell/core/shell_test.h"

namespace corvane {

/// The shell's core and the data floor, running.
class DataTest : public ShellTest {
 protected:
  DataTest() { RegisterDataComponents(StartCore()); }
};

}  // namespace corvane
