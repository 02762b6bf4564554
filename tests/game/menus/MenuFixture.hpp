#pragma once

// The menus over the engine's test driver: the package's resources prepared as the start-up
// prepares them (search paths, sheets, loaders, sounds, the dictionary), the library started
// over a scripted host, the game's settings store on a fresh writable folder, the screen stack
// reporting to a recording analytics service, and the scripted ads service of the game's test
// support (rewarded shows end when the test answers them).

#include "game/support/FakeAdsManager.hpp"
#include "game/support/RecordingAnalytics.hpp"
#include "managers/GPreferences.hpp"

#include <support/FakePluginManager.hpp>

#include <zo/ui/Dialog.hpp>

#include <engine/testing/Driver.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}
class StackScreenManager;

namespace menustest {

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  zo::testing::FakeMessageBridge& host() { return plugins_->bridge; }
  /// The screen stack, bottom first.
  const std::vector<std::string>& screenStack() const;
  zo::ui::Dialog* topDialog() const;
  /// Steps until the top dialog is active (its showing transition done); false after 2 s.
  bool untilShown(zo::ui::Dialog* dialog);
  /// Steps 1 s: every transition has ended.
  void settle();
  std::vector<std::string> effects() const;
  void setBalances(int gems, int hints, int shuffles);
  /// The last "Platform_sendMail" payload's member.
  std::string lastMail(const std::string& member);

  std::unique_ptr<engine::testing::Driver> driver_;
  std::unique_ptr<zo::testing::FakePluginManager> plugins_;
  std::shared_ptr<gametest::RecordingAnalytics> analytics_;
  std::shared_ptr<StackScreenManager> stack_;
  std::shared_ptr<gametest::FakeAdsManager> ads_;
  std::filesystem::path writable_;
  engine::Scene* scene_ = nullptr;

 private:
  struct Settings final : GPreferences {};
  std::unique_ptr<Settings> settings_;
};

}  // namespace menustest
