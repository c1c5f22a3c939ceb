#pragma once

namespace corvane {

/// Registers the components and the procedures of the personal show, the live broadcast and gifts.
void RegisterShowsTypes();

}  // namespace corvane
