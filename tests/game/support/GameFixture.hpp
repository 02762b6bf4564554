#pragma once

// The game's resources over the engine's test driver: the package folder (scene files, sheets,
// string tables, sounds, level templates) prepared as the start-up prepares it, a writable folder
// of the process emptied for each test, the settings store, the dictionary, the saved game and
// the balances back to a fresh install, and an empty running scene.

#include "managers/GPreferences.hpp"

#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace gametest {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The effects played (files), in order.
  std::vector<std::string> effects() const;
  /// The writable folder's file, "" when missing.
  std::string writtenFile(const std::string& name) const;
  void setBalances(int gems, int hints, int shuffles);

  /// Error and warning lines of the engine's log (assertion lines included) fail the test unless
  /// a test that expects them clears this.
  bool expectCleanLog_ = true;
  std::unique_ptr<engine::testing::Driver> driver_;
  std::filesystem::path writable_;
  engine::Scene* scene_ = nullptr;

 private:
  struct Settings final : GPreferences {};
  std::unique_ptr<Settings> settings_;
};

}  // namespace gametest
