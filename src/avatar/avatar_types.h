#pragma once

namespace corvane {

/// What the templates and state machines of avatars may name.
void RegisterAvatarTypes();

}  // namespace corvane
