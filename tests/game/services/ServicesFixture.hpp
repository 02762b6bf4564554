#pragma once

// The library started over a scripted host, the game's settings store open on a fresh writable
// folder, and the game's singletons back to their first state.

#include "zo/data/DataFixture.hpp"

#include "managers/GPreferences.hpp"

#include <support/FakePluginManager.hpp>

#include <memory>

namespace servicestest {

struct Settings final : GPreferences {};

class ServicesFixture : public datatest::DataFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  zo::testing::FakeMessageBridge& host() { return plugins_->bridge; }

  std::unique_ptr<zo::testing::FakePluginManager> plugins_;
  std::unique_ptr<Settings> settings_;
};

}  // namespace servicestest
