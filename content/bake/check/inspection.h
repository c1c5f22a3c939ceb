#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bake/pictures/baked_pack.h"

namespace corvane {
class MeshRenderer;
class SceneObject;
}  // namespace corvane

namespace corvane::bake {

/// A pack under inspection, and the faults found so far.
struct Inspection {
  std::filesystem::path pack;
  std::vector<std::string> faults{};

  template <class... Args>
  void Expect(bool holds, fmt::format_string<Args...> format, Args&&... args) {
    if (!holds) faults.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  void ExpectFile(const std::string& owner, const std::string& path) {
    Expect(std::filesystem::is_regular_file(pack / path), "{}: {} is missing", owner, path);
  }

  /// Runs `step`; an error in it is a fault of `owner`.
  template <class Step>
  void Try(const std::string& owner, Step step) {
    try {
      step();
    } catch (const std::exception& error) {
      Expect(false, "{}: {}", owner, error.what());
    }
  }

  /// Has no rows when it cannot be read, which is a fault.
  template <class Row>
  DataTable<Row> Table(const std::string& name) {
    DataTable<Row> table;
    Try("table " + name, [&] { table = ReadTable<Row>(pack, name); });
    return table;
  }
};

/// Where the backdrop shows through `hair` worn on `head`, seen from above with the head upright
/// and tipped forward: one text for each view that finds an opening.
std::vector<std::string> OpeningsInHair(const SceneObject& hair, const MeshRenderer& head);

/// Every row has its assets, and the rows and states that it refers to.
void CheckTables(Inspection& inspection);

/// Skeleton and parts have the names that the module looks for, and no outfit breaks a budget.
void CheckAvatars(Inspection& inspection);

}  // namespace corvane::bake
