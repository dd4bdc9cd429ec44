#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

// Gives a test a clean engine, an empty data folder and a content folder of its own that lies over
// the game's. Any error that is logged and not taken with ExpectError fails the test.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  static void RunFrames(int count = 1);
  static void RunSeconds(float seconds);

  // Adds a content file such as "templates/panel.yaml".
  void WriteContent(std::string_view file, std::string_view text);
  // Instantiates a template written in the test.
  Ref<SceneObject> Spawn(std::string_view yaml, const Ref<SceneObject>& parent = {});

  // Takes the oldest logged error, which must hold the text.
  void ExpectError(std::string_view text);
  std::vector<std::string> TakeErrors();

  // The persistent data folder.
  std::filesystem::path dataFolder() const { return folder_ / "data"; }

 private:
  std::filesystem::path folder_;
  std::vector<std::string> errors_;
  int logListener_ = 0;
  int spawned_ = 0;
};
