// A rewarded show as the game asks for it, end to end over the real JVM: the ads manager's lazy
// rewarded ad -> generic ad (connection test, reload after the show) -> guard -> the AdMob
// bridge's ad -> JNI -> the host's AdMob simulator, whose events come back through JNI to the
// ad, and the result climbs back. The simulator answers inline (inside the call that asks), so
// one iteration is the whole round trip without waiting for host time; the engine then moves
// 0.11 s, outside the timing, so the shared 0.1 s show capper lets the next show go.
//
// The library's share alone is `ManagerRewardedShowWithoutHost` in ads-benchmark (the same chain
// over a C++ transport that answers the same way); the difference is the host's share (JNI, the
// Java router and the simulator). Measure both with the release preset, in one session.

#include "host/HostControl.hpp"
#include "host/JvmHost.hpp"

#include <support/TaskProbe.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/services/DefaultAdsManager.hpp>

#include <engine/Director.hpp>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using zo::ads::AdResult;

constexpr const char* kConfiguration = R"({"networks": [{"network": "ad_mob"}],
    "ads": [{"format": "rewarded", "instance": {"network": "ad_mob", "id": "R1"}}]})";

/// The JVM, the host, the library and a started ads manager, once per process.
zo::services::DefaultAdsManager& manager() {
  static std::shared_ptr<zo::services::DefaultAdsManager> made = [] {
    desktop::JvmHost::Options options;
    options.classPath = ZO_HOST_CLASSPATH;
    options.libraryPath = ZO_NATIVE_LIBRARY;
    options.configJson = R"({"record": false, "plugins": {
        "AdMob": {"initDelay": 0, "loadDelay": 0, "showDuration": 0, "delivery": "inline"},
        "Platform": {"delivery": "inline"}}})";
    if (!desktop::JvmHost::start(options)) std::abort();
    desktop::HostControl::configure("Platform", R"({"delivery": "inline"})");
    zo::core::PluginManager::initializePlugins();
    auto manager = std::make_shared<zo::services::DefaultAdsManager>(kConfiguration);
    auto initialized = zo::testing::startTask(manager->initialize());
    if (!initialized->done || !initialized->get()) std::abort();
    return manager;
  }();
  return *made;
}

bool showOnce(zo::services::DefaultAdsManager& ads) {
  auto show = zo::testing::startTask(ads.getRewardedAd()->show());
  return show->done && show->value == AdResult::Completed;
}

void RewardedShowOverJvm(benchmark::State& state) {
  auto& ads = manager();
  auto* director = engine::Director::getInstance();
  // The host's Java code is compiled by the JIT as it runs: warm it up before the first figure.
  for (int i = 0; i < 2'000; ++i) {
    showOnce(ads);
    director->step(0.11f);
  }
  for (auto _ : state) {
    if (!showOnce(ads)) {
      state.SkipWithError("the show did not complete");
      break;
    }
    state.PauseTiming();
    director->step(0.11f);
    state.ResumeTiming();
  }
}
BENCHMARK(RewardedShowOverJvm);

}  // namespace
