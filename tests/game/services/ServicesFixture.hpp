#pragma once

// The library started over a scripted host, the game's settings store open on a fresh writable
// folder, and the game's singletons back to their first state.

#include "zo/data/DataFixture.hpp"

#include "analytics/AnalyticsManager.hpp"
#include "managers/GPreferences.hpp"

#include <support/FakePluginManager.hpp>

#include <memory>
#include <string>
#include <vector>

namespace servicestest {

struct Settings final : GPreferences {};

// Records what reaches the analytics service.
class RecordingAnalytics final : public AnalyticsManager {
 public:
  zo::core::Task<void> initialize() override { co_return; }
  void destroy() override {}
  void setEnabled(bool) override {}
  void setUserProperty(const std::string&, const std::string&) override {}
  void trackScreen(const std::string& name) override { screens.push_back(name); }
  void trackConversion(const track::Conversion& conversion) override { events.push_back({{"action", std::string(conversion.name)}}); }
  void trackEvent(const Parameters& parameters) override { events.push_back(parameters); }
  std::vector<std::string> screens;
  std::vector<Parameters> events;
};


class ServicesFixture : public datatest::DataFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  zo::testing::FakeMessageBridge& host() { return plugins_->bridge; }

  std::unique_ptr<zo::testing::FakePluginManager> plugins_;
  std::unique_ptr<Settings> settings_;
};

}  // namespace servicestest
