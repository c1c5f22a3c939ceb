#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "bake/kit/catalogue.h"

namespace corvane::bake {

/// Bytes by their path in the pack, such as "Assets/Game/Package/Entities/Bg.glb".
using Files = std::map<std::string, std::string>;

/// One independent piece of the bake. Jobs run in parallel, so they share nothing mutable.
struct Job {
  /// Unique; an item's job is named after its asset.
  std::string name;
  /// The folders of content/bake, beside kit, whose code shapes the result.
  std::vector<std::string> sources;
  std::function<void(Files&)> make;
};

/// What the baker's areas each add to.
struct Plan {
  /// The rows of the CharacterDec table.
  std::vector<Decoration> decorations;
  std::vector<Job> jobs;
};

struct BakeFolders {
  /// content/bake.
  std::filesystem::path sources;
  std::filesystem::path pack;
  /// Where each job notes what it made, and from what.
  std::filesystem::path ledgers;
};

/// Runs, on every core, the jobs whose name contains `filter` and whose sources or files changed
/// since they last ran; removes what no job makes any more. Returns how many ran. Fails with the
/// name of a job that failed.
int RunJobs(std::span<const Job> jobs, const BakeFolders& folders, const std::string& filter = "");

}  // namespace corvane::bake
