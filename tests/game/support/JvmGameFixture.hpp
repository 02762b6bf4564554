#pragma once

// The game fixture over the real JVM: the host's simulators scripted through `host`, the real
// services as the start-up sets them up (the analytics service and the reporting screen stack
// over the analytics simulator, the ads service built from the package's test configuration of
// one network over the AdMob simulator), and the frames stepped together with the host clock.
// When the test ends the screens leave, the library's ads are destroyed (the next test's ads take
// the same tags) and the host must have seen no violation.

#include "game/support/GameFixture.hpp"

#include <support/ScriptedHost.hpp>

#include <zo/core/Task.hpp>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AnalyticsScreenManager;
class MultiAdsManager;
namespace zo::services {
class IAdsManager;
}

namespace gametest {

class JvmGameFixture : public GameFixture {
 protected:
  using Json = nlohmann::json;

  void startLibrary() override;
  void provideServices() override;
  void TearDown() override;

  /// Steps frames (and the host clock with them) for `seconds`.
  void run(double seconds);
  /// Steps until `done`; false when `seconds` pass first.
  bool runUntil(const std::function<bool()>& done, double seconds);
  /// Taps the node of that name (below `from` when given) and delivers what it sent at once.
  void tap(const std::string& name, engine::Node* from = nullptr);
  /// The parameters of the analytics events of one action the host received, in order.
  std::vector<Json> events(const std::string& action) const;

  zo::testing::ScriptedHost host;
  std::shared_ptr<MultiAdsManager> service_;
  std::shared_ptr<AnalyticsScreenManager> screenService_;
  std::shared_ptr<zo::services::IAdsManager> library_;

 private:
  zo::core::Task<std::shared_ptr<zo::services::IAdsManager>> keep(std::string configuration);
};

}  // namespace gametest
