#pragma once

// The game over the engine's test driver: the package folder (scene files, sheets, string tables,
// sounds, level templates) prepared as the start-up prepares it, a writable folder of the process
// emptied for each test, the settings store, the dictionary, the saved game and the balances of a
// fresh install, the services in the service locator (a recording analytics service under the
// real screen stack, and the scripted ads service), and an empty running scene. Unit tests run the
// library over the fake plugin manager; a jvm test starts its own library and services instead.

#include "game/support/FakeAdsManager.hpp"
#include "game/support/RecordingAnalytics.hpp"
#include "managers/GPreferences.hpp"

#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace zo::testing {
class FakePluginManager;
}
namespace zo::ui {
class Dialog;
}
class StackScreenManager;

namespace gametest {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;
  void SetUp() override;
  void TearDown() override;
  /// Starts the library: over the fake plugin manager (jvm tests override it).
  virtual void startLibrary();
  /// Puts the services in the service locator (jvm tests override it).
  virtual void provideServices();

  /// The effects played (files), in order.
  std::vector<std::string> effects() const;
  /// The writable folder's file as its newest version reads, "" when missing.
  std::string writtenFile(const std::string& name) const;
  void setBalances(int gems, int hints, int shuffles);
  int balance(const char* item) const;
  /// The screen stack, bottom first.
  const std::vector<std::string>& screenStack() const;
  /// The dialog on top of the running scene, or null.
  static zo::ui::Dialog* topDialog();
  /// A whole saved board: pictures 1 to 34, four tiles each, row by row.
  static std::string fullBoard();

  /// Error and warning lines of the engine's log (assertion lines included) fail the test unless
  /// a test that expects them clears this.
  bool expectCleanLog_ = true;
  std::unique_ptr<engine::testing::Driver> driver_;
  std::filesystem::path writable_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<RecordingAnalytics> analytics_;
  std::shared_ptr<FakeAdsManager> ads_;
  std::shared_ptr<StackScreenManager> screens_;

 private:
  struct Settings final : GPreferences {};
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<zo::testing::FakePluginManager> plugins_;
};

}  // namespace gametest
