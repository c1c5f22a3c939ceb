#pragma once

#include "engine/core/json.h"

namespace corvane::devhost {

/// The tracking frame at `seconds` into a made-up, endless performance: someone who chats to the
/// camera, blinks, glances about and breaks into a smile. The same time gives the same frame.
Json PerformFace(double seconds);

}  // namespace corvane::devhost
