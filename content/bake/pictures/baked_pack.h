#pragma once

#include <filesystem>
#include <string>

#include "bake/kit/assets.h"
#include "bake/kit/files.h"
#include "engine/animation/state_machine.h"
#include "engine/core/services.h"
#include "engine/io/asset_loader.h"
#include "framework/data_table.h"

namespace corvane::bake {

/// Points the running engine at `pack`, with no avatar logic behind its state machines.
inline void OpenPack(const std::filesystem::path& pack) {
  Service<AssetLoader>().SetSource(std::make_shared<FolderSource>(pack));
  Service<StateBehaviours>().onExit["CharacterAnimationControl"] = [](Animator&) {};
}

/// The baked table `name`, read as the module reads it.
template <class Row>
DataTable<Row> ReadTable(const std::filesystem::path& pack, const std::string& name) {
  DataTable<Row> table;
  table.ParseText(ReadWholeFile(pack / TablePath(name)));
  return table;
}

}  // namespace corvane::bake
