#pragma once

#include <filesystem>

namespace corvane {

/// Replaces the content of `readWriteFolder` with the "Android" folder of the host's package,
/// unless it was taken from the same package before. A failure is logged, not thrown; the package's
/// version file is left there as a stamp only after a whole copy, so the next start tries again.
void movePackageIfNeeded(const std::filesystem::path& package,
                         const std::filesystem::path& readWriteFolder);

}  // namespace corvane
