#pragma once

#include <filesystem>
#include <string>

#include "engine/io/files.h"
#include "framework/framework.h"
#include "shell/core/game_entry.h"
#include "support/engine_test.h"

namespace corvane {

/// A base of its own, so that it outlives the engine, which stores its values when it ends.
struct WithDataFolder {
  TempFolder data;
};

/// The framework and the shell's core, with `files` as content folder and `data` as data folder.
class ShellTest : protected WithDataFolder, public EngineTest {
 protected:
  static constexpr std::string_view kStoreKey = "0123456789abcdef0123456789abcdef";

  /// Call it once, after preparing the folders.
  SceneObject& StartCore(FrameworkSettings settings = {}) {
    settings.contentFolder = files.Path();
    settings.dataFolder = data.Path();
    settings.protectedStoreKey = kStoreKey;
    SceneObject& framework = CreateFramework(settings);
    GameEntry::RegisterCoreComponents(framework);
    return framework;
  }

  void StepSeconds(double seconds) {
    for (int i = 0; i < seconds * 4; ++i) engine.RunFrame(0.25, false);
  }

  /// Empty for a file that is missing.
  static std::string TextOf(const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? std::string(AsText(ReadFile(file))) : "";
  }
  std::string LogFile(int number = 0) const {
    return TextOf(data.Path() / fmt::format("CorvaneLog/meta_log{}.txt", number));
  }
};

}  // namespace corvane
