/*
 * Holds the run's settings and opens the two stores in the data folder.
 */
#include "framework/framework_base.h"

#include <algorithm>
#include <utility>

#include "engine/core/services.h"
#include "engine/core/time.h"

namespace corvane {

// The key is moved out, so settings_ no longer has it. Both stores read settings_, which must stay
// declared before them.
FrameworkBase::FrameworkBase(FrameworkSettings settings)
    : settings_(std::move(settings)),
      preferences_(settings_.dataFolder / "Preferences.db"),
      secrets_(settings_.dataFolder / "Protected.db",
               std::exchange(settings_.protectedStoreKey, {})) {}

float FrameworkBase::GameSpeed() const { return Service<Time>().scale; }

void FrameworkBase::SetGameSpeed(float speed) { Service<Time>().scale = std::max(speed, 0.f); }

}  // namespace corvane
