#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/asset_loader.h"
#include "engine/scene/object_template.h"
#include "support/paths.h"

namespace corvane {

/// A running engine whose assets are the files that the test writes to `files`. A warning or error
/// that the test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    engine.lockstep = true;
    Service<Console>().sink = [this](LogType type, std::string_view text) {
      if (type != LogType::Log) problems_.emplace_back(text);
    };
    Service<AssetLoader>().SetSource(std::make_shared<FolderSource>(files.Path()));
  }

  void TearDown() override { EXPECT_THAT(problems_, testing::IsEmpty()); }

  /// Runs frames of 1/60 s, each waiting for the loads in flight.
  void Step(int frames = 1, bool draw = false) {
    for (int i = 0; i < frames; ++i) engine.RunFrame(1. / 60, draw);
  }

  /// Loads `json` as a template and instantiates it. Throws when the load fails.
  SceneObject& Build(std::string_view json, SceneObject* parent = nullptr) {
    const std::string path = "Assets/built" + std::to_string(++built_) + ".object.json";
    files.Write(path, json);
    return Service<AssetLoader>().LoadNow<ObjectTemplate>(path)->Instantiate(parent);
  }

  /// The warnings and errors since the last call.
  std::vector<std::string> TakeProblems() { return std::exchange(problems_, {}); }

 private:
  std::vector<std::string> problems_;
  int built_ = 0;

 protected:
  TempFolder files;
  Engine engine;
};

}  // namespace corvane
