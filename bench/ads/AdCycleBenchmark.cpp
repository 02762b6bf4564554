// A full load-and-show cycle of a default full-screen ad, with a host that answers every load
// and show inline (through the fake message bridge): what the ad layer itself costs per cycle.
#include <support/FakeMessageBridge.hpp>
#include <support/RecordingPluginHost.hpp>
#include <support/TaskProbe.hpp>
#include <support/ads/AdClock.hpp>
#include <zo/ads/DefaultFullScreenAd.hpp>
#include <zo/ads/GuardedFullScreenAd.hpp>
#include <zo/ads/LockCapper.hpp>
#include <zo/ads/MediationManager.hpp>
#include <zo/ads/NullRetrier.hpp>
#include <zo/core/Platform.hpp>
#include <zo/core/PluginManager.hpp>
#include <zo/services/DefaultAdsManager.hpp>

#include <engine/Director.hpp>
#include <zo/services/GenericFullScreenAd.hpp>
#include <zo/services/LazyFullScreenAd.hpp>

#include <benchmark/benchmark.h>

namespace {

using zo::ads::AdResult;
using zo::ads::MessageHelper;

/// A host that ends each load and show of the ad at once, inside the call that asks for it.
struct InlineHost {
  zo::testing::FakeMessageBridge bridge;
  zo::core::Logger logger = zo::core::Logger::nullLogger();
  MessageHelper tags{"AdMobInterstitialAd", "I1"};
  bool loaded = false;

  InlineHost() {
    bridge.setAsyncMode(zo::testing::FakeMessageBridge::AsyncMode::Inline);
    bridge.replyAlways("Platform_testConnection", "true");
    bridge.respondWith([this](const std::string& tag, const std::string&) -> std::optional<std::string> {
      if (tag == tags.isLoaded()) {
        return loaded ? "true" : "false";
      }
      if (tag == tags.load()) {
        loaded = true;
        bridge.deliver(tags.onLoaded(), "");
      } else if (tag == tags.show()) {
        loaded = false;
        bridge.deliver(tags.onClosed(), "");
      }
      return std::nullopt;
    });
    zo::core::Platform::initialize(bridge);
  }

  std::shared_ptr<zo::ads::DefaultFullScreenAd> makeAd() {
    return std::make_shared<zo::ads::DefaultFullScreenAd>(
        "AdMobInterstitialAd", bridge, logger, zo::ads::MediationManager::getInstance().getAdDisplayer(), [] {},
        &zo::ads::HostDrivenAd::anyCompleted, "ad_mob", "I1");
  }
};

void DefaultFullScreenAdLoadAndShow(benchmark::State& state) {
  InlineHost host;
  auto ad = host.makeAd();
  for (auto _ : state) {
    auto load = zo::testing::startTask(ad->load());
    auto show = zo::testing::startTask(ad->show());
    if (load->value != true || show->value != AdResult::Completed) {
      state.SkipWithError("the cycle did not complete");
      break;
    }
    host.bridge.clearTranscript();
  }
  ad->destroy();
}
BENCHMARK(DefaultFullScreenAdLoadAndShow);

/// The same cycle through the chain the ads manager builds: lazy -> generic -> guard -> ad. The
/// show includes the connection test (answered inline) and the reload after the show. The show
/// capper is a lock only, so that shows follow each other without engine time passing.
void ConfiguredFullScreenAdShow(benchmark::State& state) {
  zo::testing::AdClock clock;
  InlineHost host;
  auto network = std::make_shared<zo::ads::GuardedFullScreenAd>(host.makeAd());
  auto generic = std::make_shared<zo::services::GenericFullScreenAd>(network, std::make_shared<zo::ads::LockCapper>(),
                                                                     std::make_shared<zo::ads::LockCapper>(),
                                                                     std::make_shared<zo::ads::NullRetrier>());
  auto lazy = std::make_shared<zo::services::LazyFullScreenAd>(std::make_shared<zo::ads::LockCapper>());
  lazy->setAd(generic);
  for (auto _ : state) {
    auto show = zo::testing::startTask(lazy->show());
    if (show->value != AdResult::Completed) {
      state.SkipWithError("the show did not complete");
      break;
    }
    host.bridge.clearTranscript();
  }
  lazy->destroy();
}
BENCHMARK(ConfiguredFullScreenAdShow);

/// The host of `ManagerRewardedShowWithoutHost`: what the AdMob simulator answers when it answers
/// inline, written in C++ over the library's real message bridge, without JNI or Java.
struct InlineAdMobHost {
  zo::core::Logger quiet = zo::core::Logger::nullLogger();
  std::shared_ptr<zo::core::Logger> pluginLogger = std::make_shared<zo::core::Logger>("zo-x");
  zo::core::MessageBridgeCpp* self = nullptr;
  zo::core::MessageBridgeCpp bridge{
      quiet, [this](const std::string& tag, const std::string& message) { return answer(tag, message); }};
  zo::testing::RecordingPluginHost plugins;

  InlineAdMobHost() {
    self = &bridge;
    zo::core::PluginManager::startForTesting(bridge, pluginLogger);
  }
  ~InlineAdMobHost() { zo::core::PluginManager::resetForTesting(); }

  std::string answer(const std::string& tag, const std::string& message) {
    // An async request: {"callback_tag":"<tag><n>","message":...}; its answer goes back at once.
    static const std::string key = "\"callback_tag\":\"";
    if (message.compare(0, key.size() + 1, "{" + key) == 0) {
      const auto end = message.find('"', key.size() + 1);
      self->callCpp(message.substr(key.size() + 1, end - key.size() - 1), "true");
      return std::string();
    }
    if (tag == "AdMobRewardedAd_load_R1") {
      self->callCpp("AdMobRewardedAd_onLoaded_R1", "");
    } else if (tag == "AdMobRewardedAd_show_R1") {
      self->callCpp("AdMobRewardedAd_onClosed_R1", "true");
    } else if (tag == "AdMobBridgeCreateRewardedAd") {
      return "true";
    }
    return std::string();
  }
};

/// The library's share of `RewardedShowOverJvm` (ads_jvm_bench): the same call of the game, the
/// lazy rewarded ad of a started ads manager, down to the AdMob bridge's ad and back, with the
/// plugin logger writing to the platform log as it does there.
void ManagerRewardedShowWithoutHost(benchmark::State& state) {
  zo::testing::AdClock clock;
  InlineAdMobHost host;
  zo::services::DefaultAdsManager manager(R"({"networks": [{"network": "ad_mob"}],
      "ads": [{"format": "rewarded", "instance": {"network": "ad_mob", "id": "R1"}}]})");
  auto initialized = zo::testing::startTask(manager.initialize());
  if (!initialized->done || !initialized->get()) {
    state.SkipWithError("the ads manager did not start");
    return;
  }
  for (auto _ : state) {
    auto show = zo::testing::startTask(manager.getRewardedAd()->show());
    if (show->value != AdResult::Completed) {
      state.SkipWithError("the show did not complete");
      break;
    }
    state.PauseTiming();
    clock.step(0.11f);
    state.ResumeTiming();
  }
}
BENCHMARK(ManagerRewardedShowWithoutHost);

}  // namespace
